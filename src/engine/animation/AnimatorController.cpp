/*
 * Builds layers, states and transitions from data and turns the names in them into indices, which
 * is what transitions, conditions and speeds store. ReadData copies a base controller first, then
 * reads the parameters, then the layers, because conditions and speeds look parameters up as they
 * are read. Within a layer, every state has its place before ReadState and ReadTransition look for
 * targets. Stored indices stay valid because a redefinition replaces an entry in place and nothing
 * is removed.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Text.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Reflect.h"

namespace engine {
namespace {

constexpr const char* kBaseLayer = "Base Layer";

int StateNamedBy(const AnimatorController::Layer& layer, const Data& name) {
    const int state = layer.FindState(StateHash(name.Text()));
    if (state < 0) name.Fail("there is no state " + name.Text());
    return state;
}

/// What a state says of its own clip.
Data OwnClipOf(const Data& state) {
    // Works on a copy, since the caller still reads the erased keys from the original. {length:
    // 0.2, next: Loop} leaves {length: 0.2}.
    Data clip = state;
    for (const char* key : {"clip", "speed", "next", "fade", "transitions"}) {
        if (clip.IsMap()) clip.Erase(key);
    }
    return clip;
}

}  // namespace

int StateHash(std::string_view name) {
    // This is 32-bit FNV-1a; the unsigned product wraps. A result of 0 becomes 1, so the zero
    // hashes of an AnimatorStateInfo without a state match no name.
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash == 0 ? 1 : static_cast<int>(hash);
}

int AnimatorController::Layer::FindState(int hash) const {
    const auto found = std::ranges::find_if(
        states, [hash](const State& s) { return s.shortNameHash == hash || s.fullPathHash == hash; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

std::shared_ptr<AnimatorController> AnimatorController::FromYaml(std::string_view yaml) {
    auto controller = std::make_shared<AnimatorController>();
    LoadContext context;
    controller->ReadData(Data::FromYaml(yaml, "controller"), context);
    return controller;
}

void AnimatorController::ReadData(const Data& data, LoadContext& context) {
    data.AllowOnly({"base", "parameters", "states", "default", "any", "layers"});
    // The vectors are copied, so later changes to layers and parameters leave the base as it was;
    // the clips themselves stay shared.
    if (const auto base = ReadAs<std::shared_ptr<AnimatorController>>(data.Optional("base"), context)) {
        m_Layers = base->m_Layers;
        m_Parameters = base->m_Parameters;
    }
    for (const Data& member : data.Optional("parameters").Members()) {
        const std::string& text = member.Text();
        // A trigger starts at 0, like false. Text that is none of the three words must be a
        // number.
        Parameter parameter{member.Key(), text == "true" ? 1.0f : 0.0f, text == "trigger"};
        if (text != "true" && text != "false" && text != "trigger") parameter.value = member.Float();
        // A parameter that the base already has keeps its index, because inherited conditions and
        // speeds refer to it by that index.
        const int known = FindParameter(parameter.name);
        (known < 0 ? m_Parameters.emplace_back() : m_Parameters[known]) = parameter;
    }
    ReadLayer(kBaseLayer, data, context);
    for (const Data& layer : data.Optional("layers").Members()) {
        layer.AllowOnly({"weight", "states", "default", "any"});
        ReadLayer(layer.Key(), layer, context);
    }
}

void AnimatorController::ReadLayer(const std::string& name, const Data& data, LoadContext& context) {
    // A layer with a known name is extended, not replaced: states that the data doesn't mention
    // stay, and so does the weight if none is given.
    const auto known = std::ranges::find(m_Layers, name, &Layer::name);
    Layer& layer = known == m_Layers.end() ? m_Layers.emplace_back() : *known;
    layer.name = name;
    if (const Data* weight = data.Find("weight")) layer.weight = weight->Float();

    // All names come first, because a transition may lead to a later state.
    const std::vector<Data>& states = data.Optional("states").Members();
    for (const Data& member : states) {
        State state;
        state.name = member.Key();
        state.shortNameHash = StateHash(state.name);
        state.fullPathHash = StateHash(name + "." + state.name);
        // A state of the same name is replaced whole, with its clip and transitions, but at the
        // same index, so inherited transitions still lead to it.
        const int replaced = layer.FindState(state.shortNameHash);
        (replaced < 0 ? layer.states.emplace_back() : layer.states[replaced]) = state;
    }
    for (const Data& member : states) ReadState(layer, member, context);

    // Without this key an inherited default stays; in a new layer it is index 0, the first state.
    if (const Data* first = data.Find("default")) layer.defaultState = StateNamedBy(layer, *first);
    // These are added behind the inherited ones, which keep their order.
    for (const Data& item : data.Optional("any").Items()) {
        layer.anyStateTransitions.push_back(ReadTransition(layer, item));
        if (!item.Find("if") || item.Find("exit"))
            item.Fail("a transition from any state needs if, and no exit");
    }
}

void AnimatorController::ReadState(Layer& layer, const Data& data, LoadContext& context) const {
    State& state = layer.states[layer.FindState(StateHash(data.Key()))];
    // A state takes its clip in one of three ways: a scalar or the "clip" key refers to one, other
    // keys describe one in place, and a map with neither leaves the state empty.
    if (data.IsScalar() || data.Find("clip")) {
        if (data.IsMap()) data.AllowOnly({"clip", "speed", "next", "fade", "transitions"});
        ReadValue(state.clip, data.IsScalar() ? data : data["clip"], context);
    } else if (const Data own = OwnClipOf(data); !own.Members().empty()) {
        state.clip = std::make_shared<AnimationClip>();
        state.clip->ReadData(own, context);
    }
    // The name must be settled before it is recorded as the authored one, by which Override finds
    // the state.
    if (state.clip && state.clip->Name().empty()) state.clip->SetName(state.name);
    if (state.clip) state.authoredClipName = state.clip->Name();
    if (data.IsScalar()) return;

    if (const Data* speed = data.Find("speed")) {
        // A parameter's name is tried first, and the text is read as a number if there is no such
        // parameter.
        state.speedParameter = FindParameter(speed->Text());
        if (state.speedParameter < 0) state.speed = speed->Float();
    }
    for (const Data& item : data.Optional("transitions").Items()) {
        state.transitions.push_back(ReadTransition(layer, item));
    }
    if (const Data* next = data.Find("next")) {
        const float fade = data.Find("fade") ? data["fade"].Float() : 0.0f;
        // "next" is a transition without conditions at the end of the state, listed after those
        // under "transitions". In {In: {length: 0.2, next: Loop}, Loop: {}}, In gets {to 1, exit
        // 1, fade 0}.
        state.transitions.push_back({StateNamedBy(layer, *next), 1.0f, fade, {}});
    }
}

AnimatorController::Transition AnimatorController::ReadTransition(const Layer& layer,
                                                                  const Data& data) const {
    data.AllowOnly({"to", "if", "exit", "fade"});
    Transition transition;
    transition.to = StateNamedBy(layer, data["to"]);
    if (const Data* fade = data.Find("fade")) transition.fade = fade->Float();
    if (const Data* exit = data.Find("exit")) transition.exitTime = exit->Float();
    const Data& conditions = data.Optional("if");
    for (const Data& condition : conditions.IsScalar() ? std::vector{conditions} : conditions.Items()) {
        transition.conditions.push_back(ReadCondition(condition));
    }
    // With neither a condition nor an exit time, the transition waits for the end of the state.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1.0f;
    return transition;
}

AnimatorController::Condition AnimatorController::ReadCondition(const Data& data) const {
    using enum Condition::Test;
    static const std::map<std::string_view, Condition::Test> kTests{
        {"==", Equal}, {"!=", NotEqual}, {">", Greater}, {"<", Less}};

    std::vector<std::string_view> words = Split(data.Text(), ' ');
    // The short forms are rewritten to the three-word one, so one path handles them all: "run"
    // becomes "run != 0" and "not run" becomes "run == 0".
    if (words.size() == 1) words = {words[0], "!=", "0"};
    if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};
    if (words.size() != 3 || !kTests.contains(words[1]) || !ParseNumber<float>(words[2])) {
        data.Fail("expected NAME, not NAME, or NAME with ==, !=, > or < and a number");
    }
    const int parameter = FindParameter(words[0]);
    if (parameter < 0) data.Fail("there is no parameter " + std::string(words[0]));
    return {parameter, kTests.at(words[1]), *ParseNumber<float>(words[2])};
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::name);
    return found == m_Parameters.end() ? -1 : static_cast<int>(found - m_Parameters.begin());
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const Layer& layer : m_Layers) {
        for (const State& state : layer.states) {
            // Clips are compared by pointer, so two clips with the same name are both listed,
            // while one shared by several states appears once.
            if (state.clip && !std::ranges::count(clips, state.clip)) clips.push_back(state.clip);
        }
    }
    return clips;
}

void AnimatorOverrideController::Override(std::string_view clipName,
                                          const std::shared_ptr<AnimationClip>& clip) {
    for (Layer& layer : m_Layers) {
        for (State& state : layer.states) {
            // The authored name is compared, not the current clip's, so a clip can be replaced
            // repeatedly: after Walk gives way to Run, the state still answers to "Walk". A null
            // clip changes nothing, and empty states stay empty.
            if (clip && state.clip && state.authoredClipName == clipName) state.clip = clip;
        }
    }
}

}  // namespace engine
