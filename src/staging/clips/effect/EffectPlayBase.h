#pragma once

#include "engine/animation/PoseGraph.h"
#include "staging/framework/ClipFamily.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

namespace qel {

class EffectPlayClipBase : public TimelineGroupNameDependedClipBase, public ITimelineGroupOwnerClip {
public:
    /// These two only report that a family did not replace them.
    void SetName(const std::string& name) override;
    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() override;

    engine::Ref<engine::SceneNode> GetGroupOwnerClipSceneNode() const override {
        return m_BehaviourSceneNode;
    }
    void SetGroupOwnerClipSceneNode(engine::SceneNode* node) override { m_BehaviourSceneNode = node; }

private:
    engine::Ref<engine::SceneNode> m_BehaviourSceneNode;  ///< That of the graph built last.
};

/// Keeps a copy of an effect for as long as the graph lives: active but stopped at first, playing during the
/// clip and hidden after it. It runs on the engine's time, and only in a preview on the clip's.
class EffectPlayBehaviourBase : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<EffectPlayBehaviourBase>& type);

    void SetName(const std::string& name) { m_Name = name; }
    void SetOwnerClip(EffectPlayClipBase* clip) { m_Clip = clip; }
    /// The telling end of the template's name: from "CMN", from its last number, or without its first word.
    std::string ObjectName() const;
    std::string DisplayName() const { return ObjectName(); }

protected:
    void OnClipCreate(engine::ClipInstance& instance) override;
    void OnClipDestroy(engine::ClipInstance& instance) override;
    void OnClipPlay(engine::ClipInstance& instance) override;
    void OnClipPause(engine::ClipInstance& instance) override;
    void OnClipFrame(engine::ClipInstance& instance) override;

    /// Places the copy, which exists, at the clip's start; in the application too.
    virtual void OnPreviewPlayBase(const engine::ClipInstance& /*instance*/) {}

    engine::Ref<engine::SceneNode> Source() const;
    /// Scales the copy and activates it.
    void Show() const;
    void ShowInWorld(engine::Vector3 position, engine::Vector3 euler) const;

    std::string m_Name;
    engine::Ref<engine::SceneNode> m_MySceneNode;

private:
    void StartAnimator();

    std::shared_ptr<engine::Template> m_Object;
    engine::Vector3 m_Scale{1.0f};
    EffectPlayClipBase* m_Clip = nullptr;  ///< It owns the template, and outlives every copy.
    engine::Ref<engine::ParticleSystem> m_RootParticle;
    engine::Ref<engine::Animator> m_Animator;
    float m_PrevTime = 0.0f;  ///< These three serve a preview.
    engine::PoseGraph m_AnimPlayableGraph;
    engine::PoseNode m_AnimPlayableClip;
};

namespace EffectPlayTrack {
class EffectPlayTrackBase : public UniqueNames<TimelineGroupNameDependedTrackBase> {};
}  // namespace EffectPlayTrack

}  // namespace qel
