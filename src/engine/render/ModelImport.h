#pragma once

#include "engine/assets/AssetKinds.h"

namespace engine {

/// Gives a ".glb" file's meshes and motions, each under its own name. For its nodes see ModelDocument.
AssetKind ModelKind();

}  // namespace engine
