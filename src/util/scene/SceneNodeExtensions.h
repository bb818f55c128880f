#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {
class Material;
}

/// Searches by exact name: depth first, the node itself first, inactive nodes included. Null gives null.
namespace SceneNodeExtensions {

engine::Ref<engine::SceneNode> FindNode(engine::SceneNode* obj, std::string_view nodeName);
/// "Root/Arm/Hand": the first Root anywhere below, then direct children. It never tries a second Root.
engine::Ref<engine::SceneNode> FindNodeWithHierarchy(engine::SceneNode* obj, std::string_view nodeName);

// A node is its own transform, so these are the same two searches.
inline constexpr auto& FindNodeTransform = FindNode;
inline constexpr auto& FindNodeTransformWithHierarchy = FindNodeWithHierarchy;

}  // namespace SceneNodeExtensions

namespace TransformExtensions {

using SceneNodeExtensions::FindNode;
using SceneNodeExtensions::FindNodeWithHierarchy;
inline constexpr auto& FindNodeObject = FindNode;
inline constexpr auto& FindNodeObjectWithHierarchy = FindNodeWithHierarchy;

}  // namespace TransformExtensions

namespace QelEngineBase::SceneNodeExtensions {

void SetLayer(engine::SceneNode* obj, int layerNo, bool needSetChildrens = true);
/// Sets the renderer's own material.
void SetMaterial(engine::SceneNode* obj, const std::shared_ptr<engine::Material>& setMaterial,
                 bool needSetChildrens = true);

}  // namespace QelEngineBase::SceneNodeExtensions
