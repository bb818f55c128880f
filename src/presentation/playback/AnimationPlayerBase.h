#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/PoseGraph.h"

/// Plays clips on the Animator beside it, which needs no controller.
class AnimationPlayerBase : public engine::Component {
public:
    /// The root of the graph: a mixer, whose weights are scaled to add up to 1.
    class AnimationPlayable {
    public:
        AnimationPlayable() = default;
        explicit AnimationPlayable(const engine::PoseGraph& graph)
            : _graph(graph), _mixer(graph.CreateMixer(1)) {}

        const engine::PoseGraph& Graph() const { return _graph; }
        const engine::PoseNode& Mixer() const { return _mixer; }

        void SetInputCount(int count) const { _mixer.SetInputCount(count); }
        void SetInputWeight(int index, float weight) const { _mixer.SetInputWeight(index, weight); }
        void ConnectInput(int index, const engine::PoseNode& playable) const {
            _mixer.ConnectInput(index, playable);
        }
        void DisconnectInput(int index) const { _mixer.DisconnectInput(index); }
        void DisconnectInputs() const;
        engine::PoseNode GetInput(int index) const { return _mixer.Input(index); }

    private:
        engine::PoseGraph _graph;
        engine::PoseNode _mixer;
    };

    static void Reflect(engine::Type<AnimationPlayerBase>& type);

    void Play();
    void Stop() { _graph.Stop(); }
    void Pause() { _graph.Stop(); }
    void Resume() { _graph.Play(); }
    /// Poses now, without moving on.
    void Evaluate() { _graph.Evaluate(); }
    bool IsPlaying() const { return _graph.IsPlaying(); }

    engine::Ref<engine::Animator> Animator() const;
    // These are the animator's.
    engine::Ref<engine::SceneNode> Avatar() const { return Animator()->Avatar(); }
    void SetAvatar(engine::SceneNode* avatar) { Animator()->SetAvatar(avatar); }
    bool ApplyRootMotion() const { return Animator()->ApplyRootMotion(); }
    void SetApplyRootMotion(bool apply) { Animator()->SetApplyRootMotion(apply); }
    engine::AnimatorUpdateMode UpdateMode() const { return Animator()->UpdateMode(); }
    void SetUpdateMode(engine::AnimatorUpdateMode mode) { Animator()->SetUpdateMode(mode); }
    engine::AnimatorCullingMode CullingMode() const { return Animator()->CullingMode(); }
    void SetCullingMode(engine::AnimatorCullingMode mode) { Animator()->SetCullingMode(mode); }

    bool PlayOnAwake = true;       ///< Whenever it is enabled.
    bool DeactivateOnEnd = false;  ///< Hides the node at the end of a clip.

protected:
    /// Builds the graph. It is called on waking and enabling, until it has set `_initialized`.
    virtual void Init();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { _graph.Destroy(); }

    engine::PoseGraph _graph;
    AnimationPlayable _playable;

private:
    bool _graphConnected = false;
    mutable engine::Ref<engine::Animator> _animator;
    bool _initialized = false;
};

/// Plays one clip.
class AnimationPlayerSimple : public AnimationPlayerBase {
public:
    static void Reflect(engine::Type<AnimationPlayerSimple>& type);

    std::shared_ptr<engine::AnimationClip> animClip;

private:
    void Init() override;
    void OnUpdate() override;

    engine::PoseNode clipPlayable;
};
