#pragma once

namespace qel {

/// The clips that change the staging volume's effects, or bring a volume of their own.
void RegisterPostEffectClips();

}  // namespace qel
