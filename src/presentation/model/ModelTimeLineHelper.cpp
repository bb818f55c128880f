/*
 * Mirrors a bound model's bones as nodes under one tracking root and writes animated colour values
 * into the model's materials. OnEnableHelper stores the model, then Setup finds or creates the
 * root, shows it and pins one child to each bone. From then on each ProxyUpdate pushes the values
 * of the enabled effects. Release undoes this, and has to reset the materials while the model
 * pointer is still set.
 */
#include "presentation/model/ModelTimeLineHelper.h"

#include "engine/animation/ParentConstraint.h"
#include "presentation/model/ModelRootNode.h"

using engine::ParentConstraint;
using engine::Ref;
using engine::SceneNode;

namespace {

constexpr const char* kTrackingRootName = "TrackingSkeletonRoot";

// Reuses a child that already has the name, so binding again does not duplicate nodes or lose what
// is attached to them.
Ref<SceneNode> RequireChild(SceneNode& parent, const std::string& name) {
    const Ref<SceneNode> child = parent.Find(name);
    return child ? child : SceneNode::Create(name, &parent);
}

// A reused node may still carry a constraint from an earlier binding. That one is retargeted by
// overwriting source 0, so constraints do not pile up. With a null bone the constraint is removed
// and the node is no longer driven.
void Pin(SceneNode& node, const Ref<SceneNode>& bone) {
    auto constraint = node.GetComponent<ParentConstraint>();
    if (!bone) {
        if (constraint) constraint->Destroy();
        return;
    }
    if (!constraint) constraint = node.AddComponent<ParentConstraint>();
    constraint->SetSource(0, {.node = bone});
    constraint->SetConstraintActive(true);
}

}  // namespace

void ModelTimeLineHelper::Reflect(engine::Type<ModelTimeLineHelper>& type) {
    using Self = ModelTimeLineHelper;
    type.Field("m_EnableInc", &Self::m_EnableInc);
    type.Field("m_IncColor", &Self::m_IncColor);
    type.Field("m_IncSize", &Self::m_IncSize);
    type.Field("m_EnableOutline", &Self::m_EnableOutline);
    type.Field("m_OutlineColor", &Self::m_OutlineColor);
    type.Field("m_OutlineSize", &Self::m_OutlineSize);
    type.Field("m_EnableRimLight", &Self::m_EnableRimLight);
    type.Field("m_EdgeThrethold", &Self::m_EdgeThrethold);
    type.Field("m_RimColor", &Self::m_RimColor);
    type.Field("m_RimPower", &Self::m_RimPower);
}

void ModelTimeLineHelper::OnStart() {
    TrackingSkeletonRoot = Node()->Find(kTrackingRootName);
    // A model may have been bound before this runs. Hiding the root then would undo what Setup has
    // just shown.
    if (!m_ModelRootNode) ShowTrackingRoot(false);
}

void ModelTimeLineHelper::OnEnable() {
    QelProxyAgent::OnEnable();
    Setup();
}

void ModelTimeLineHelper::OnDisable() {
    QelProxyAgent::OnDisable();
    Release();
}

void ModelTimeLineHelper::OnEnableHelper(ModelRootNode* Target) {
    m_ModelRootNode = Target;
    Setup();
}

void ModelTimeLineHelper::Setup() {
    if (!m_ModelRootNode) return;
    if (!TrackingSkeletonRoot) TrackingSkeletonRoot = RequireChild(*Node(), kTrackingRootName);
    ShowTrackingRoot(true);
    SetupTrackingSkeleton();
}

void ModelTimeLineHelper::Release() {
    ResetMaterial();
    ShowTrackingRoot(false);
    TrackingSkeletonList.clear();
    m_ModelRootNode = nullptr;
}

void ModelTimeLineHelper::ShowTrackingRoot(bool active) {
    if (!TrackingSkeletonRoot) return;
    TrackingSkeletonRoot->SetActive(active);
    TrackingSkeletonRootActive = active;
}

// The list is rebuilt from nothing, so calling this again for the same model leaves one entry for
// each bone name.
void ModelTimeLineHelper::SetupTrackingSkeleton() {
    if (!m_ModelRootNode || !TrackingSkeletonRoot) return;
    TrackingSkeletonList.clear();
    for (const auto& [name, bone] : m_ModelRootNode->GetMeshBones()) {
        const Ref<SceneNode> node = RequireChild(*TrackingSkeletonRoot, name);
        Pin(*node, bone);
        TrackingSkeletonList.push_back({name, node, bone, nullptr});
    }
}

void ModelTimeLineHelper::UpdateMaterial() {
    if (!m_ModelRootNode) return;
    // The empty name selects all of the model's materials. An effect whose flag is off is not
    // written, so its last values remain until ResetMaterial.
    m_ModelRootNode->MaterialExec({}, [this](engine::Material& material) {
        if (m_EnableInc) {
            material.SetColor("_IncColor", m_IncColor);
            material.SetFloat("_IncSize", m_IncSize);
        }
        if (m_EnableOutline) {
            material.SetColor("_OutlineColor", m_OutlineColor);
            material.SetFloat("_OutlineSize", m_OutlineSize);
        }
        if (m_EnableRimLight) {
            material.SetFloat("_EdgeThrethold", m_EdgeThrethold);
            material.SetColor("_RimColor", m_RimColor);
            material.SetFloat("_RimPower", m_RimPower);
        }
    });
}

void ModelTimeLineHelper::ResetMaterial() {
    if (m_ModelRootNode) m_ModelRootNode->MaterialReset();
}
