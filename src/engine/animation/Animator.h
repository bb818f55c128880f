#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class PoseBlender;

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AnimatorCullingMode {
    AlwaysAnimate,
    CullCompletely  ///< Stands still while no renderer on or below its node is switched on.
};

/// A snapshot of a layer's current state. All is zero when there is none.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;  ///< Keeps growing past 1, whether or not the state loops.
    float length = 0.0f;          ///< Seconds.
    bool loop = false;

    /// "In" or "Base Layer.In".
    bool IsName(std::string_view name) const {
        return StateHash(name) == shortNameHash || StateHash(name) == fullPathHash;
    }
};

/// Plays a controller's states on its node and those below. A request to play is accepted at any time; it
/// takes effect, and shows in the state information, at the next evaluation, which is before the frame is
/// drawn. Disabling the animator freezes it; deactivating its node returns it to its default states.
class Animator : public Component {
public:
    /// Stands for the first layer that has the state.
    static constexpr int kAnyLayer = -1;

    static void Reflect(Type<Animator>& type);
    void ReadData(const Data& data, LoadContext& context);

    const std::shared_ptr<AnimatorController>& Controller() const { return m_Controller; }
    /// Starts anew in the default states. May be null.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // States go by short name, full path or the hash of either. An unknown one gives a warning.

    /// From its start, unless it is already playing.
    void Play(std::string_view state, int layer = kAnyLayer);
    /// These three restart a state that is playing.
    void Play(std::string_view state, int layer, float normalizedTime);
    void Play(int stateHash, int layer, float normalizedTime);
    void PlayAtSeconds(std::string_view state, int layer, float seconds);
    /// The duration is a fraction of the length of the state that is left. The new state is current at once.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = kAnyLayer);
    /// Holds the pose, and goes on writing it, until the next request to play.
    void Stop() { m_Stopped = true; }
    /// Evaluates now, `seconds` times the speed later. It works on a disabled animator too.
    void Advance(float seconds);

    bool HasState(std::string_view state, int layer = kAnyLayer) const;
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// Null for an empty state.
    std::shared_ptr<AnimationClip> CurrentClip(int layer = 0) const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }
    AnimatorCullingMode CullingMode() const { return m_CullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { m_CullingMode = mode; }
    void SetKeepStateOnDisable(bool keep) { m_KeepStateOnDisable = keep; }
    /// The node from which the tracks' paths start; null for the animator's own.
    Ref<SceneNode> Avatar() const { return m_Avatar; }
    void SetAvatar(Ref<SceneNode> avatar);
    /// Whether position keys of that node count from where it stood, rather than from its parent's origin.
    bool ApplyRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool apply);

    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    /// -1 when there is none.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // A parameter that the controller lacks reads as zero, and setting it does nothing.

    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

private:
    friend class AnimationSystem;
    friend class PoseGraph;

    struct Playback {
        int state = -1;
        double time = 0.0;  ///< Normalised.
        bool starting = true;
    };
    struct Request {
        Playback playback;
        float fade = 0.0f;  ///< Seconds.
    };
    struct Layer {
        Playback current;
        Playback fading;  ///< The state that is being left, during a cross-fade.
        float fadeLength = 0.0f;
        float fadeTime = 0.0f;
        float weight = 1.0f;
        std::optional<Request> request;
    };

    void OnEnable() override;
    void OnDisable() override;

    void StepFrame();
    void Rewind();
    const std::shared_ptr<PoseBlender>& Blender();
    /// The layer and the state, or nothing.
    std::optional<std::pair<int, int>> Locate(int stateHash, int layer) const;
    std::optional<std::pair<int, int>> LocateOrWarn(std::string_view state, int layer) const;
    const AnimatorController::State* StateOf(int layer, const Playback& playback) const;
    void Submit(int layer, Request request);

    void AdvanceLayer(int index, float seconds, std::vector<AnimationEvent>& events);
    double Rate(const AnimatorController::State& state) const;
    bool Passes(const AnimatorController::Transition& transition) const;
    void Take(Layer& layer, const AnimatorController::Transition& transition);
    static void Enter(Layer& layer, Request request);
    void Sample(int layer, const Playback& playback, float weight);

    std::shared_ptr<AnimatorController> m_Controller;
    Ref<SceneNode> m_Avatar;
    float m_Speed = 1.0f;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool m_KeepStateOnDisable = false;
    bool m_ApplyRootMotion = false;

    bool m_Stopped = false;
    std::vector<Layer> m_Layers;
    std::vector<float> m_Parameters;
    std::shared_ptr<PoseBlender> m_Blender;
};

}  // namespace engine
