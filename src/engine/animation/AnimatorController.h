#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Stands for a state's short name or full path. Never 0.
int StateHash(std::string_view name);

/// The states and transitions that animators play: an ".animator" file. See docs/animation.md.
class AnimatorController : public Asset {
public:
    struct Parameter {
        std::string name;
        float value = 0.0f;  ///< Booleans are 0 and 1.
        bool isTrigger = false;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0.0f;
    };
    struct Transition {
        int to = 0;
        std::optional<float> exitTime;  ///< Normalised.
        float fade = 0.0f;              ///< Seconds.
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        int shortNameHash = 0;
        int fullPathHash = 0;
        std::shared_ptr<AnimationClip> clip;  ///< Null for an empty state.
        std::string authoredClipName;         ///< Stays when the clip is overridden.
        float speed = 1.0f;
        int speedParameter = -1;
        std::vector<Transition> transitions;

        /// Seconds. A state with no clip, or a clip of no length, counts as one second long.
        float Length() const { return clip && clip->Length() > 0.0f ? clip->Length() : 1.0f; }
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;

        /// By the hash of a short name or a full path, or -1.
        int FindState(int hash) const;
    };

    /// For a test: `AnimatorController::FromYaml("states: {In: {length: 0.2, next: Loop}, Loop: {}}")`.
    static std::shared_ptr<AnimatorController> FromYaml(std::string_view yaml);
    void ReadData(const Data& data, LoadContext& context);

    const std::vector<Layer>& Layers() const { return m_Layers; }
    const std::vector<Parameter>& Parameters() const { return m_Parameters; }
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    /// Each clip once, in the order of the states. A state's own keys are a clip with the state's name.
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;

protected:
    std::vector<Layer> m_Layers;

private:
    void ReadLayer(const std::string& name, const Data& data, LoadContext& context);
    void ReadState(Layer& layer, const Data& data, LoadContext& context) const;
    Transition ReadTransition(const Layer& layer, const Data& data) const;
    Condition ReadCondition(const Data& data) const;

    std::vector<Parameter> m_Parameters;
};

/// A private copy of a controller, whose clips can be replaced while it plays.
class AnimatorOverrideController final : public AnimatorController {
public:
    explicit AnimatorOverrideController(const AnimatorController& original) : AnimatorController(original) {}

    /// `clipName` is the name of the original controller's clip. An unknown one changes nothing.
    void Override(std::string_view clipName, const std::shared_ptr<AnimationClip>& clip);
};

}  // namespace engine
