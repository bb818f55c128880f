#pragma once

#include "battle/state/BattleDefine.h"
#include "battle/widgets/BattleWidget.h"
#include "util/collections/QelSerializeDictionary.h"

/// The damage of a normal or special attack.
class BattleDamage : public BattleNumberWidget {
public:
    static void Reflect(engine::Type<BattleDamage>& type);

    BattleDamage() : BattleNumberWidget(LayoutType::_CENTER) {}

    void SetDamage(int damage, bool isCritical);

private:
    engine::Ref<engine::SceneNode> m_CriticalImage;
};

/// The damage of a whole rush, and its grade.
class RushBattleDamage : public BattleNumberWidget {
public:
    static void Reflect(engine::Type<RushBattleDamage>& type);

    RushBattleDamage() : BattleNumberWidget(LayoutType::_CENTER) {}

    /// The grade is spoken too.
    void SetDamage(int damage);

private:
    engine::Ref<engine::Image> m_RushRankImage;
    QelEngineBase::QelSerializeDictionary<RUSH_RESULT, std::shared_ptr<engine::Sprite>> m_RushResult;
};

/// Praises each hit of a rush.
class RushHit : public BattleWidget {
public:
    enum RUSH_RANK { HIT, GREAT, PERFECT };

    static void Reflect(engine::Type<RushHit>& type);

    /// Picture, sound and voice for the rush's hit of that number.
    void SetView(int rushCount);

private:
    engine::Ref<engine::Image> m_Image;
    SpriteList m_SpriteTbl;  ///< By RUSH_RANK.
};
