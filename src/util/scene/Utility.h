#pragma once

#include "engine/scene/SceneNode.h"

/// Node helpers of the staging system.
namespace qel::Utility {

/// The node itself or the first below it with that name, active or not. Null gives null.
engine::Ref<engine::SceneNode> GetObject(engine::SceneNode* obj, std::string_view objName);
engine::Ref<engine::SceneNode> GetTopParentObject(engine::SceneNode* parentObj);
/// Whether an ancestor, not the node itself, has that name.
bool CheckParentObj(const engine::Ref<engine::SceneNode>& obj, std::string_view objName);
/// The local positions of `parent` and its ancestors added up, below the first one named `endParentName`.
engine::Vector3 GetParentPos(engine::SceneNode* parent, std::string_view endParentName);
/// Through the main camera, with z = 0.
engine::Vector3 GetWorldToScreenPos(engine::Vector3 wPos);
/// Rounds down to ten-thousandths.
engine::Vector3 AdjustPosChangeParent(engine::Vector3 pos);

/// Maps `rate` from one range to the other. An empty rate range divides by zero.
float LerpBound(float resultMin, float resultMax, float rateMin, float rateMax, float rate);
float LerpBoundUnclamped(float resultMin, float resultMax, float rateMin, float rateMax, float rate);

}  // namespace qel::Utility
