#pragma once

#include "presentation/playback/AnimationPlayerBase.h"

/// Mixes named clips by weight. The first state plays from the start. What a call changes reaches the pose in
/// the next update. A removed state leaves a hole; holes, unknown names and bad indexes are ignored.
class AnimationPlayer : public AnimationPlayerBase {
public:
    struct AnimationState {
        static void Reflect(engine::Type<AnimationState>& type);

        /// Does nothing without a clip.
        void Init(const engine::PoseGraph& graph, bool isEnabled, float startWeight);
        void SetEnable(bool value, bool dirty = true);
        void SetWeight(float value, bool dirty = true);
        void SetSpeed(float value);
        void SetFade(float target, float fadeTime);
        void ResetFade();
        void SetStateTime(float t);
        /// It is called in every frame that the state stays enabled at its end.
        void SetEndCallback(std::function<void()> callback) { endCallback = std::move(callback); }
        void ClearEndCallback() { endCallback = nullptr; }

        float speed() const { return _speed; }
        float normalizedTime() const { return duration == 0.0f ? 0.0f : time / duration; }

        std::string name;
        std::shared_ptr<engine::AnimationClip> clip;
        float time = 0.0f;
        float duration = 0.0f;
        engine::PoseNode clipPlayable;
        bool enable = false;
        bool enableDirty = false;
        float weight = 0.0f;
        bool weightDirty = false;
        bool fading = false;
        float fadeSpeed = 0.0f;  ///< Weight a second.
        float targetWeight = 0.0f;
        float _speed = 1.0f;
        bool speedDirty = false;
        /// Kept for content to read and write: poses are played as they are keyed.
        bool applyFootIK = false;
        bool applyPlayableIK = false;
        bool isLooping = false;
        std::function<void()> endCallback;
    };
    using StatePtr = std::shared_ptr<AnimationState>;

    static void Reflect(engine::Type<AnimationPlayer>& type);

    const std::vector<StatePtr>& States() const { return _states; }
    bool IsStateIndexValid(int index) const { return index >= 0 && index < std::ssize(_states); }
    StatePtr GetState(int index) const { return IsStateIndexValid(index) ? _states[index] : nullptr; }
    StatePtr GetState(std::string_view stateName) const { return GetState(IndexOf(stateName)); }
    StatePtr CurState() const { return GetState(CurStateIndex); }

    /// These give the new state's index, or -1. An index of -1 appends.
    int AddState(std::string stateName, std::shared_ptr<engine::AnimationClip> animClip);
    int _AddState(std::string stateName, std::shared_ptr<engine::AnimationClip> animClip, int index = -1);
    int _AddState(StatePtr newState, int index = -1);
    void RemoveState(int index);
    void RemoveState(std::string_view stateName) { RemoveState(IndexOf(stateName)); }

    using AnimationPlayerBase::Play;
    using AnimationPlayerBase::Stop;
    /// At once, and from where the state's time stands.
    void Play(int index);
    void Play(std::string_view stateName) { Play(IndexOf(stateName)); }
    void CrossFade(int index, float fadeTime);
    void CrossFade(std::string_view stateName, float fadeTime) { CrossFade(IndexOf(stateName), fadeTime); }
    /// The other states keep their weights.
    void Blend(int index, float targetWeight, float fadeTime);
    void Blend(std::string_view stateName, float targetWeight, float fadeTime) {
        Blend(IndexOf(stateName), targetWeight, fadeTime);
    }
    void Stop(int index);
    void Stop(std::string_view stateName) { Stop(IndexOf(stateName)); }

    void SetTime(float time);
    void Rewind() { SetTime(0.0f); }
    void Rewind(int stateIndex);
    void Rewind(std::string_view stateName) { Rewind(IndexOf(stateName)); }

    int StateCount = 0;  ///< For the owner's use: the player does not maintain it.
    int CurStateIndex = 0;

private:
    /// By value, so that the instances of a template share no state.
    using StoredStates = std::vector<std::optional<AnimationState>>;

    StoredStates Stored() const;
    void Restore(StoredStates stored);

    void Init() override;
    void OnUpdate() override;

    int IndexOf(std::string_view stateName) const;
    /// Starts the graph and makes the state the current one. False when there is no such state.
    bool Select(int index);
    void ConnectStates();
    void Step(AnimationState& state, int index);

    std::vector<StatePtr> _states{1};
};
