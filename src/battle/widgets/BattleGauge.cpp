/*
 * Shows a loss of hit points by setting the front bar at once, while a lerp stepped in Job_Loop
 * draws the back bar down to it.
 */
#include "battle/widgets/BattleGauge.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

void BattleGauge::Reflect(engine::Type<BattleGauge>& type) {
    type.Base<BattleWidget>();
    type.Field("m_DamageViewTime", &BattleGauge::m_DamageViewTime);
    type.Field("m_GaugeBack", &BattleGauge::m_GaugeBack);
    type.Field("m_GaugeFront", &BattleGauge::m_GaugeFront);
    type.Field("m_ShakeAnimator", &BattleGauge::m_ShakeAnimator);
}

void BattleGauge::SetHpGauge(float rate, float beforeRate) {
    if (m_GaugeBack) m_GaugeBack->SetFillAmount(beforeRate);
    if (m_GaugeFront) m_GaugeFront->SetFillAmount(rate);
    // The slide has to begin at the old rate: for a drop from 0.7 to 0.4 the front bar shows 0.4
    // immediately, and the back bar moves from 0.7 to 0.4.
    m_GaugeLerp.SetValue(beforeRate);
    m_GaugeLerp.Start(rate, m_DamageViewTime, LERP_MOVE_TYPE::S_IN_F_OUT);
    if (m_ShakeAnimator) m_ShakeAnimator->Play("Shake", DEFAULT_LAYER, 0.0f);
}

void BattleGauge::Job_Loop() {
    if (!m_GaugeLerp.IsActive()) return;
    m_GaugeLerp.Update();
    if (m_GaugeBack) m_GaugeBack->SetFillAmount(m_GaugeLerp.Value());
}
