#pragma once

#include <cstdint>

namespace engine {
class SceneNode;
}

namespace Globals {

inline constexpr const char* AssetRootDirs[] = {"Assets/PLOX/Resources/", "Assets/PLOX/AssetBundles/"};
/// The scene layer and the rendering-layer mask of lit, staged objects.
inline constexpr int ObjectLayerIndex = 9;
inline constexpr uint32_t ObjectLightLayerDefault = 3;

/// Gives both to every renderer on and below the node. Nodes without a renderer keep their layer.
void SetDefaultObjectLightLayer(engine::SceneNode* obj);

}  // namespace Globals
