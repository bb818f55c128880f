/*
 * Turns a clip instance's time into a curve value, by settings that are loaded through reflection.
 */
#include "staging/framework/ClipProgress.h"

namespace qel {

void ClipProgress::Reflect(engine::Type<ClipProgress>& type) {
    type.Field("m_ChangeTime", &ClipProgress::m_ChangeTime);
    type.Field("m_LinkToClipDuration", &ClipProgress::m_LinkToClipDuration);
    type.Field("m_AnimationCurve", &ClipProgress::m_AnimationCurve);
}

float ClipProgress::GetRate(const engine::ClipInstance& instance) const {
    const double span = m_LinkToClipDuration ? instance.Duration() : m_ChangeTime;
    // A zero span is caught here, before the division. Time 1 in a span of 4 reads the curve at
    // 0.25.
    if (!m_AnimationCurve || span == 0.0) return 1.0f;
    return m_AnimationCurve->Evaluate(static_cast<float>(instance.Time() / span));
}

}  // namespace qel
