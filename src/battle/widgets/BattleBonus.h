#pragma once

#include "battle/widgets/BattleWidget.h"

namespace engine {
class CanvasGroup;
}

/// The banners for the bonuses with which the hero enters the battle.
class BattleBonus : public BattleWidget {
public:
    enum class BonusType { COLLECTION, HENSHIN };

    struct ST_BONUS_INFO {
        static void Reflect(engine::Type<ST_BONUS_INFO>& type);

        std::string Name;
        BonusType Type = BonusType::COLLECTION;
        engine::Ref<engine::SceneNode> Obj;
        engine::Ref<engine::CanvasGroup> Canvas;
        float BonusPosY_01 = 0.0f;  ///< When it is alone.
        float BonusPosY_02 = 0.0f;  ///< When both banners show.
    };

    static void Reflect(engine::Type<BattleBonus>& type);

    /// `BonusIdx` is the level of the collection bonus, and 0 for none.
    void SetBonus(int BonusIdx, bool isHenshin);

private:
    void Job_In() override;

    engine::Ref<engine::Image> m_NumImage;
    SpriteList m_Sprites;
    std::vector<ST_BONUS_INFO> m_BonusInfoList;
};

/// Tells how quick the tap of a normal attack was.
class BattleNormalSpeedBonus : public BattleWidget {
public:
    static void Reflect(engine::Type<BattleNormalSpeedBonus>& type);

    /// `bonus` is 0, 1 or 2.
    void In(int bonus);

private:
    engine::Ref<engine::Image> m_Image;
    SpriteList m_BonusText{3};
};
