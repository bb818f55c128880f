#pragma once

namespace qel {

/// ObjectAnimation, ObjectNormalMotion, ObjectAnimationName and PostEffectVolumeAnimation.
void RegisterAnimationClips();

}  // namespace qel
