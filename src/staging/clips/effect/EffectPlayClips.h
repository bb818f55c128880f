#pragma once

namespace qel {

/// The clips that bring a particle effect into a sequence, as their group's object.
void RegisterEffectPlayClips();

}  // namespace qel
