/*
 * Looks up nodes above and below a given one, converts positions and maps numbers between ranges.
 */
#include "util/scene/Utility.h"

#include "engine/render/Camera.h"
#include "util/scene/SceneNodeExtensions.h"

namespace qel::Utility {

using engine::Ref;
using engine::SceneNode;
using engine::Vector3;

Ref<SceneNode> GetObject(SceneNode* obj, std::string_view objName) {
    return SceneNodeExtensions::FindNode(obj, objName);
}

Ref<SceneNode> GetTopParentObject(SceneNode* parentObj) {
    return parentObj ? parentObj->Root() : nullptr;
}

bool CheckParentObj(const Ref<SceneNode>& obj, std::string_view objName) {
    const Ref<SceneNode> parent = obj->Parent();
    // Climbs one parent per call until a name matches or the root has been passed. The starting
    // node must not be null.
    return parent && (parent->Name() == objName || CheckParentObj(parent, objName));
}

Vector3 GetParentPos(SceneNode* parent, std::string_view endParentName) {
    Vector3 sum(0.0f);
    // A plain sum, without the rotation and scale of the ancestors: (1,0,0) under (0,2,0) gives
    // (1,2,0). If no ancestor has the end name, the root's position is included too.
    for (; parent && parent->Name() != endParentName; parent = parent->Parent())
        sum += parent->LocalPosition();
    return sum;
}

Vector3 GetWorldToScreenPos(Vector3 wPos) {
    return {engine::Vector2(engine::Camera::Main()->WorldToScreen(wPos)), 0.0f};
}

Vector3 AdjustPosChangeParent(Vector3 pos) {
    // Negative values move away from zero: 1.23456 becomes 1.2345, but -1.23456 becomes -1.2346.
    return glm::floor(pos * 10000.0f) / 10000.0f;
}

float LerpBound(float resultMin, float resultMax, float rateMin, float rateMax, float rate) {
    return engine::Lerp(resultMin, resultMax, (rate - rateMin) / (rateMax - rateMin));
}

float LerpBoundUnclamped(float resultMin, float resultMax, float rateMin, float rateMax, float rate) {
    // With rates 10 to 20 and results 0 to 100, a rate of 15 gives 50 and a rate of 25 gives 150.
    return engine::LerpUnclamped(resultMin, resultMax, (rate - rateMin) / (rateMax - rateMin));
}

}  // namespace qel::Utility
