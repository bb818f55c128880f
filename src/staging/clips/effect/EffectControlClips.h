#pragma once

namespace qel {

/// The clips that act on an entry of the effect registry. The EffectPlay clips' copies are not in it.
void RegisterEffectControlClips();

}  // namespace qel
