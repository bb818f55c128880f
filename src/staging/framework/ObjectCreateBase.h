#pragma once

#include "presentation/character/ITimelineAnimationTarget.h"
#include "staging/framework/ClipFamily.h"

namespace qel {

class ObjectCreateClipBase : public TimelineGroupNameDependedClipBase,
                             public ITimelineGroupOwnerClip,
                             public ITimelineAnimationTarget {
public:
    /// These two only report that a family did not replace them.
    void SetName(const std::string& name) override;
    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() override;

    engine::Ref<engine::SceneNode> GetGroupOwnerClipSceneNode() const override {
        return m_BehaviourSceneNode;
    }
    void SetGroupOwnerClipSceneNode(engine::SceneNode* node) override { m_BehaviourSceneNode = node; }
    std::vector<engine::Ref<engine::SceneNode>> AnimationTargets() const override;

private:
    engine::Ref<engine::SceneNode> m_BehaviourSceneNode;  ///< That of the graph built last.
};

/// What the behaviours of all ObjectCreateClipBase clips have.
class ObjectOwnerBehaviourBase : public TimelineBehaviourBase, public ITimelineAnimationTarget {
public:
    void SetName(const std::string& name) { m_Name = name; }
    void SetOwnerClip(ObjectCreateClipBase* clip) { m_Clip = clip; }

protected:
    /// Reports a missing source. Otherwise a clip outside any group takes the source's name.
    bool AcceptSource(const engine::SceneNode* source, const engine::ClipInstance& instance);

    std::string m_Name;
    ObjectCreateClipBase* m_Clip = nullptr;  ///< It owns the template, and outlives every copy.
};

/// Keeps a clone of a node for as long as the graph lives, and shows it during the clip.
class ObjectCreateBehaviourBase : public ObjectOwnerBehaviourBase {
public:
    void OnClipCreate(engine::ClipInstance& instance) override;
    void OnClipDestroy(engine::ClipInstance& instance) override;
    void OnClipPlay(engine::ClipInstance& instance) override;
    void OnClipPause(engine::ClipInstance& instance) override;

    std::vector<engine::Ref<engine::SceneNode>> AnimationTargets() const override;
    /// The node to clone; may be null.
    virtual engine::Ref<engine::SceneNode> SrcObject() const = 0;
    std::string ObjectName() const;
    std::string DisplayName() const { return ObjectName(); }

protected:
    virtual void OnRutimePlay() {}
    /// Just before the clone is shown, in the application too.
    virtual void OnPreviewPlay() {}

    engine::Ref<engine::SceneNode> m_MySceneNode;
};

/// A motion may carry a figure far from its node, so its skinned meshes must not be culled by that.
void KeepUpdatingWhenOffscreen(const engine::SceneNode& node);

namespace ObjectCreateTrack {
class ObjectCreateTrackBase : public TimelineGroupNameDependedTrackBase {};
}  // namespace ObjectCreateTrack

}  // namespace qel
