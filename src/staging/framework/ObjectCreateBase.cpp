/*
 * Clones a source node when a clip's behaviour is created, keeps the clone hidden until the clip
 * plays, and destroys it with the clip instance. The clone is also handed to the owning clip,
 * through which group lookups and animation queries reach it. For that, SetOwnerClip must have run
 * on the template before it was copied.
 */
#include "staging/framework/ObjectCreateBase.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"
#include "util/scene/Globals.h"

using engine::ClipInstance;
using engine::Ref;
using engine::SceneNode;

namespace qel {
namespace {

// With a null source no clone is made, and playing the clip reports the missing source.
class SourcelessBehaviour final : public ObjectCreateBehaviourBase {
    Ref<SceneNode> SrcObject() const override { return nullptr; }
};

}  // namespace

void ObjectCreateClipBase::SetName(const std::string&) {
    engine::Log::Error("Must be overrided.");
}

std::unique_ptr<engine::ClipBehaviour> ObjectCreateClipBase::CreateBehaviour() {
    engine::Log::Error("Must be overrided.");
    return std::make_unique<SourcelessBehaviour>();
}

std::vector<Ref<SceneNode>> ObjectCreateClipBase::AnimationTargets() const {
    return TimelineUtil::GetAnimationTargets(m_BehaviourSceneNode);
}

bool ObjectOwnerBehaviourBase::AcceptSource(const SceneNode* source, const ClipInstance& instance) {
    if (!source) {
        engine::Log::Error("Objectが登録されていません:Group[{}] in {}", m_Name,
                           TimelineUtil::GetTimelineName(instance));
        return false;
    }
    if (m_Name.empty()) m_Name = source->Name();
    return true;
}

void ObjectCreateBehaviourBase::OnClipCreate(ClipInstance&) {
    const Ref<SceneNode> source = SrcObject();
    // An existing clone is kept, and is only named, handed over and hidden again.
    if (!m_MySceneNode && source) {
        m_MySceneNode = source->Clone(TimelinePreviewEnv::GetTemporaryObjectsRoot());
        Globals::SetDefaultObjectLightLayer(m_MySceneNode);
        KeepUpdatingWhenOffscreen(*m_MySceneNode);
    }
    if (!m_MySceneNode) return;

    m_MySceneNode->SetName(ObjectName() + TimelinePreviewEnv::PreviewObjectSuffix);
    if (m_Clip) m_Clip->SetGroupOwnerClipSceneNode(m_MySceneNode);
    m_MySceneNode->SetActive(false);
}

void ObjectCreateBehaviourBase::OnClipDestroy(ClipInstance&) {
    // The member is cleared before the node goes, so a second call finds nothing to destroy.
    if (const Ref<SceneNode> node = std::exchange(m_MySceneNode, nullptr)) node->DestroyNow();
}

void ObjectCreateBehaviourBase::OnClipPlay(ClipInstance& instance) {
    if (!AcceptSource(SrcObject(), instance) || !m_MySceneNode) return;
    OnPreviewPlay();
    m_MySceneNode->SetActive(true);
}

void ObjectCreateBehaviourBase::OnClipPause(ClipInstance& instance) {
    // A pause that comes while the instance still counts as playing leaves the clone visible.
    if (!instance.IsPlaying() && m_MySceneNode) m_MySceneNode->SetActive(false);
}

std::vector<Ref<SceneNode>> ObjectCreateBehaviourBase::AnimationTargets() const {
    return TimelineUtil::GetAnimationTargets(m_MySceneNode);
}

std::string ObjectCreateBehaviourBase::ObjectName() const {
    const Ref<SceneNode> source = SrcObject();
    return source ? source->Name() : "NoObject";
}

// Inactive children are included, so parts that are switched on later are already set.
void KeepUpdatingWhenOffscreen(const SceneNode& node) {
    for (const auto& mesh :
         node.GetComponentsInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include)) {
        mesh->SetUpdateWhenOffscreen(true);
    }
}

}  // namespace qel
