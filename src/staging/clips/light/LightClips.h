#pragma once

namespace qel {

/// The clips that change the stage's lights, or bring a point light of their own.
void RegisterLightClips();

}  // namespace qel
