#pragma once

namespace qel {

/// The clips that play and stop effects, voices and music.
void RegisterSoundClips();

}  // namespace qel
