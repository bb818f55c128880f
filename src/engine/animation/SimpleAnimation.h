#pragma once

#include "engine/animation/Animator.h"

namespace engine {

/// Plays named clips on its node, one at a time or cross-fading. With nothing playing it writes nothing.
/// It needs no animator; a pose graph on the same nodes overrides it.
class SimpleAnimation : public Component {
public:
    class State {
    public:
        const std::string& Name() const { return m_Name; }
        const std::shared_ptr<AnimationClip>& Clip() const { return m_Clip; }
        /// Seconds since it was started, times its speed.
        double Time() const { return m_Time; }
        float Weight() const { return m_Weight; }
        float Speed() const { return m_Speed; }
        void SetSpeed(float speed) { m_Speed = speed; }
        /// True when it is not playing, or holds the last pose of a clip that does not loop.
        bool IsFinished() const;

    private:
        friend class SimpleAnimation;

        std::string m_Name;
        std::shared_ptr<AnimationClip> m_Clip;
        double m_Time = 0.0;
        float m_Speed = 1.0f;
        float m_Weight = 0.0f;
        float m_FadeRate = 0.0f;  ///< Weight a second; negative while it fades out.
        bool m_Playing = false;
        bool m_Starting = false;
    };

    static void Reflect(Type<SimpleAnimation>& type);

    /// Replaces a state of that name. Without a clip it does nothing.
    void AddState(std::string name, std::shared_ptr<AnimationClip> clip);
    void RemoveState(std::string_view name);
    void RemoveAllStates() { m_States.clear(); }
    /// Null when there is none.
    std::shared_ptr<State> FindState(std::string_view name) const;
    bool HasClip(const std::shared_ptr<AnimationClip>& clip) const;

    /// Both restart the state at time 0 and speed 1. They return false, and change nothing, for an unknown
    /// one.
    bool Play(std::string_view name) { return CrossFade(name, 0.0f); }
    bool CrossFade(std::string_view name, float seconds);
    void Stop();
    /// An unknown state counts as finished.
    bool IsFinished(std::string_view name) const;
    bool IsFinished() const;

    /// Moves on and poses the nodes, also when the engine does so too.
    void Advance(float seconds);
    void Evaluate() { Advance(0.0f); }

    /// Whether only Advance moves it on.
    void SetManual(bool manual) { m_Manual = manual; }
    /// Whether the first state starts when the component is enabled with nothing playing.
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    AnimatorCullingMode CullingMode() const { return m_CullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { m_CullingMode = mode; }

private:
    friend class AnimationSystem;

    using Clips = std::vector<std::shared_ptr<AnimationClip>>;

    void OnEnable() override;
    void OnDisable() override;
    void StepFrame();

    std::vector<std::shared_ptr<State>> m_States;
    bool m_Manual = false;
    bool m_PlayAutomatically = true;
    AnimatorCullingMode m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
    std::shared_ptr<PoseBlender> m_Blender;
};

}  // namespace engine
