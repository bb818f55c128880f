#pragma once

#include "engine/base/Data.h"

namespace artwork {

/// Plays one piece of assets/sounds/music.yaml into a seamless Ogg Vorbis loop.
engine::Bytes RenderMusic(const engine::Data& piece);

}  // namespace artwork
