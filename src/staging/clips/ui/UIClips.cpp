#include "staging/clips/ui/UIClips.h"

#include "engine/scene/Template.h"
#include "staging/framework/ClipFamily.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineUI.h"

using engine::ClipInstance;
using engine::Ref;
using engine::SceneNode;

namespace qel {

/// Shows a template on the sequencer's canvas during its clip. A group has one instance, of the template
/// that it showed first.
class UIPlayCommonBehaviour final : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<UIPlayCommonBehaviour>& type) {
        type.Field("m_Object", &UIPlayCommonBehaviour::m_Object);
    }

    void SetName(const std::string& name) { m_Name = name; }
    void SetOwnerClip(const TimelineGroupNameDependedClipBase* clip) { m_Clip = clip; }
    std::string ObjectName() const { return m_Object ? m_Object->Root()->Name() : "NoObject"; }
    std::string DisplayName() const { return ObjectName(); }

private:
    void OnClipPlay(ClipInstance&) override {
        const TimelineMain* const main = _GetTimelineMain();
        if (!main || !m_Object) return;
        main->UI().SetUI(m_Name, m_Object->Root());
        main->UI().SetActive(m_Name, true);
    }

    void OnClipPause(ClipInstance&) override {
        if (const TimelineMain* main = _GetTimelineMain()) main->UI().SetActive(m_Name, false);
    }

    std::shared_ptr<engine::Template> m_Object;
    std::string m_Name;
    const TimelineGroupNameDependedClipBase* m_Clip = nullptr;  ///< It owns the template.
};

/// It counts as its group's owner, but the instance belongs to the service, so other clips find no node.
class UIPlayCommonClip final : public ClipOf<UIPlayCommonBehaviour, TimelineGroupNameDependedClipBase>,
                               public ITimelineGroupOwnerClip {
public:
    Ref<SceneNode> GetGroupOwnerClipSceneNode() const override { return m_BehaviourSceneNode; }
    void SetGroupOwnerClipSceneNode(SceneNode* node) override { m_BehaviourSceneNode = node; }

private:
    Ref<SceneNode> m_BehaviourSceneNode;
};

namespace UITrack {
using UIPlayCommonTrack = TrackOf<UIPlayCommonClip, TimelineGroupNameDependedTrackBase>;
}

void RegisterUIClips() {
    RegisterFamilies<UITrack::UIPlayCommonTrack>();
}

}  // namespace qel
