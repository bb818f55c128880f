#pragma once

#include "engine/assets/AssetKinds.h"

namespace engine {

/// Gives a picture's texture, its sprite and its named sprites. A damaged one is reported, and gives magenta.
AssetKind PictureKind();

}  // namespace engine
