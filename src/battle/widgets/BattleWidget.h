#pragma once

#include "battle/widgets/BattleNumber.h"
#include "ui2d/widget/AnimatedCockpit.h"

/// The base of the battle's widgets.
class BattleWidget : public AnimatedCockpit {
protected:
    using AnimatedCockpit::AnimatedCockpit;

    /// For a job whose state moves on by itself: whether it has. False in the job's first run.
    bool HasLeftState(std::string_view key) const { return JobTimer() > 0.0f && !IsSameAnimatorState(key); }
};

/// A widget that shows one number without leading zeros.
class BattleNumberWidget : public BattleWidget {
public:
    static void Reflect(engine::Type<BattleNumberWidget>& type);

protected:
    explicit BattleNumberWidget(LayoutType layoutType) : m_LayoutType(layoutType) {}

    void InitOriginal() override;
    void SetNumber(int number);

private:
    LayoutType m_LayoutType;
    int m_FontSize = 94;  ///< The width of one digit.
    DigitImages m_Images;
    SpriteList m_Sprites;
    engine::Vector3 m_Default{0.0f};
};
