#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Reflect.h"
#include "engine/timeline/ClipBehaviour.h"

namespace qel {

/// How far a change has come within its clip.
struct ClipProgress {
    static void Reflect(engine::Type<ClipProgress>& type);

    /// 1 without a curve, or without a time to stretch it over. It is not clamped.
    float GetRate(const engine::ClipInstance& instance) const;

    float m_ChangeTime = 0.0f;          ///< Seconds.
    bool m_LinkToClipDuration = false;  ///< The whole clip takes the place of the change time.
    std::optional<engine::Curve> m_AnimationCurve;
};

}  // namespace qel
