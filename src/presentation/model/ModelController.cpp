/*
 * Collects a model's active nodes, animators, meshes and face controller on waking, and registers
 * for speed changes until it is destroyed. SetSpeed then passes a speed on to the cached animators
 * and the blinking. The position, scale and rotation accessors work on the node itself, behind a
 * check that it still exists.
 */
#include "presentation/model/ModelController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "presentation/model/CharacterFaceController.h"

using engine::Vector3;

void ModelController::AwakeCache() {
    m_cache_Transforms.clear();
    CacheTransforms(*Node());
    m_cache_Animator = GetComponent<engine::Animator>();
    m_cache_Animators = Node()->GetComponentsInChildren<engine::Animator>();
    // The root's animator is kept apart in m_cache_Animator, and SetSpeed drives it from there.
    std::erase(m_cache_Animators, m_cache_Animator.Get());
    m_cache_Meshs = Node()->GetComponentsInChildren<engine::MeshRenderer>();
    m_FaceController = Node()->GetComponentInChildren<CharacterFaceController>();
    SpeedSetterListMgr::AddSpeedSetter(SPEED_GROUP, this);
}

void ModelController::CacheTransforms(engine::SceneNode& node) {
    m_cache_Transforms.emplace_back(&node);
    for (const auto& child : node.Children()) {
        // An inactive child is left out with its whole subtree. Parents come before their children
        // in the list.
        if (child->ActiveSelf()) CacheTransforms(*child);
    }
}

void ModelController::OnDestroy() {
    SpeedSetterListMgr::RemoveSpeedSetter(SPEED_GROUP, this);
}

void ModelController::SetSpeed(float speed) {
    if (!m_cache_Animator) return;
    // Zero is accepted; a negative speed is logged and leaves the old speed in place.
    if (speed < 0.0f) return engine::Log::Error("ModelContoller Error!! speed{}", speed);
    m_cache_Animator->SetSpeed(speed);
    for (const auto& animator : m_cache_Animators) {
        if (animator) animator->SetSpeed(speed);
    }
    if (m_FaceController) m_FaceController->SetSpeed(speed);
}

// After destruction the setters do nothing, and the getters return neutral values: zero for
// position and rotation, one for scale.
bool ModelController::CheckTransform() const {
    if (IsDestroyed()) engine::Log::Error("RefTransform is Null");
    return !IsDestroyed();
}

void ModelController::SetPos(Vector3 pos) {
    if (CheckTransform()) Node()->SetLocalPosition(pos);
}

Vector3 ModelController::GetPos() const {
    return CheckTransform() ? Node()->LocalPosition() : Vector3(0.0f);
}

void ModelController::SetScale(Vector3 scale) {
    if (CheckTransform()) Node()->SetLocalScale(scale);
}

Vector3 ModelController::GetScale() const {
    return CheckTransform() ? Node()->LocalScale() : Vector3(1.0f);
}

void ModelController::SetRot(Vector3 rot) {
    if (CheckTransform()) Node()->SetEuler(rot);
}

Vector3 ModelController::GetRot() const {
    return CheckTransform() ? Node()->Euler() : Vector3(0.0f);
}
