/*
 * Carries out operations on named holder nodes. Each call looks its node up through the virtual
 * Holder, which a derived registry supplies, and ends quietly if that gives null. Positions are
 * offset by the stage base point taken from m_Main, and a holder's parent switches between the
 * camera's attach object and the play base.
 */
#include "staging/services/TimelineRegistry.h"

#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineCamera.h"

using engine::Ref;
using engine::SceneNode;
using engine::Vector3;

void TimelineRegistry::SetActive(const std::string& name, bool active) {
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetActive(active);
}

void TimelineRegistry::SetWorldPos(const std::string& name, Vector3 pos) {
    // With a stage base of (10, 0, 5), a pos of (1, 2, 3) puts the holder at (11, 2, 8).
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetPosition(pos + m_Main.GetStageBasePos());
}

void TimelineRegistry::SetWorldRot(const std::string& name, Vector3 rot) {
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetEuler(rot);
}

void TimelineRegistry::SetScale(const std::string& name, Vector3 scale) {
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetLocalScale(scale);
}

void TimelineRegistry::AttachCamera(const std::string& name) {
    const Ref<SceneNode> holder = Holder(name);
    if (!holder) return;
    const TimelineCamera* const camera = m_Main.Camera();
    // If either the camera or its attach object is absent, the holder keeps its present parent and
    // the error is logged.
    if (camera && camera->GetCameraAttachObject()) {
        holder->SetParent(camera->GetCameraAttachObject());
    } else {
        engine::Log::Error("TimelineCameraが存在しない");
    }
}

void TimelineRegistry::DetachParent(const std::string& name) {
    if (Ref<SceneNode> holder = Holder(name)) holder->SetParent(m_BaseParentObject);
}

Ref<SceneNode> TimelineRegistry::CreateHolder(const std::string& name) const {
    Ref<SceneNode> holder = SceneNode::Create(name);
    if (m_BaseParentObject) holder->SetParent(m_BaseParentObject);
    return holder;
}

Ref<SceneNode> TimelineRegistry::FindBelowHolder(const std::string& name, const std::string& nodeName) const {
    // Both failures return null, so a caller has to test the result.
    const Ref<SceneNode> holder = Holder(name);
    if (!holder) return nullptr;
    Ref<SceneNode> node = holder->Search(nodeName);
    if (!node) engine::Log::Error("モデル「{}」に指定ノード「{}」はありません", name, nodeName);
    return node;
}
