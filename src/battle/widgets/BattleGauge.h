#pragma once

#include "battle/widgets/BattleWidget.h"
#include "core/time/LerpBase.h"

/// The enemy's hit points: a front bar that drops at once, and a back bar that slides after it.
class BattleGauge : public BattleWidget {
public:
    static void Reflect(engine::Type<BattleGauge>& type);

    /// Shows a hit. Both rates run from 0 to 1.
    void SetHpGauge(float rate, float beforeRate);
    /// The back bar is still moving.
    bool IsGaugeActive() const { return m_GaugeLerp.IsActive(); }

private:
    void Job_Loop() override;

    float m_DamageViewTime = 0.1f;  ///< Seconds that the back bar takes.
    engine::Ref<engine::Image> m_GaugeBack;
    engine::Ref<engine::Image> m_GaugeFront;
    engine::Ref<engine::Animator> m_ShakeAnimator;
    LerpFloat m_GaugeLerp;
};
