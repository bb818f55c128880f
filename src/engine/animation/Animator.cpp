/*
 * Plays a controller's state machine on a node. Play and CrossFade only leave a request on a
 * layer; the next Advance takes it up, or else checks the transitions, moves the playbacks on and
 * gathers events, then samples each layer into the blender, which applies the pose at the end.
 * Playback time is normalised to the state's length and grows past 1 instead of wrapping. The
 * layers and parameter values here run parallel to the controller's lists, so Rewind rebuilds them
 * whenever the controller is replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseBlender.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

bool Loops(const State& state) {
    return state.clip && state.clip->IsLooping();
}

/// The normalised time at which a playback that went from `before` to `after` may leave, if it has got there.
/// A looping state offers its exit once a lap.
std::optional<double> ExitReached(const State& state, const Transition& transition, double before,
                                  double after) {
    if (!transition.exitTime) return after;
    double exit = *transition.exitTime;
    // For a looping state with conditions, an exit that has been passed moves to the next lap that
    // offers it: exit 0.75 at time 2.9 gives 0.75 + ceil(2.15) = 3.75. Without conditions there is
    // nothing to wait for, so a passed exit stays reached.
    if (Loops(state) && !transition.conditions.empty() && before > exit) exit += std::ceil(before - exit);
    // Compared as floats, so that a sum of frame times that falls short by mere rounding still
    // counts as there.
    if (static_cast<float>(after) < static_cast<float>(exit)) return std::nullopt;
    return std::max(exit, before);
}

}  // namespace

void Animator::Reflect(Type<Animator>& type) {
    type.Property("controller", &Animator::Controller, &Animator::SetController);
    type.Field("speed", &Animator::m_Speed);
    type.Field("updateMode", &Animator::m_UpdateMode);
    type.Field("cullingMode", &Animator::m_CullingMode);
    type.Field("keepStateOnDisable", &Animator::m_KeepStateOnDisable);
    type.Field("avatar", &Animator::m_Avatar);
    type.Field("applyRootMotion", &Animator::m_ApplyRootMotion);
    // The overload with a time always restarts the state, even if it is already playing.
    type.Method(
        "Play", +[](Animator& self, std::string state) { self.Play(state, kAnyLayer, 0.0f); });
    type.Method(
        "SetTrigger", +[](Animator& self, std::string name) { self.SetTrigger(name); });
}

// A controller's own keys may stand among the animator's, and then build on `controller`.
void Animator::ReadData(const Data& data, LoadContext& context) {
    const std::initializer_list<std::string_view> controllerKeys{"parameters", "states", "default", "any",
                                                                 "layers"};
    Data own;
    for (const std::string_view key : controllerKeys) {
        if (const Data* member = data.Find(key)) own.Set(key, *member);
    }
    // Without keys of its own the animator is read plainly, and "controller" is taken as it is
    // written.
    if (own.IsNull()) return TypeOf<Animator>().ReadFields(this, data, context);

    Data fields = data;
    // The controller that was named becomes the "base" of the inline one, which then takes its
    // place in the fields.
    if (const Data* base = data.Find("controller")) own.Set("base", *base);
    fields.Set("controller", std::move(own));
    // The moved keys still stand at the top level of the copied fields as well, hence the list
    // that is passed along.
    TypeOf<Animator>().ReadFields(this, fields, context, controllerKeys);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Blender = nullptr;
    Rewind();
}

void Animator::SetAvatar(Ref<SceneNode> avatar) {
    m_Avatar = std::move(avatar);
    m_Blender = nullptr;
}

void Animator::SetApplyRootMotion(bool apply) {
    // The blender is built for one avatar and one root motion setting, so a real change of either
    // drops it, and Blender() makes a new one when next asked.
    if (std::exchange(m_ApplyRootMotion, apply) != apply) m_Blender = nullptr;
}

const std::shared_ptr<PoseBlender>& Animator::Blender() {
    if (!m_Blender)
        m_Blender = std::make_shared<PoseBlender>(m_Avatar ? m_Avatar.Get() : Node(), m_ApplyRootMotion);
    return m_Blender;
}

void Animator::Rewind() {
    m_Stopped = false;
    m_Layers.clear();
    m_Parameters.clear();
    if (!m_Controller) return;
    for (const AnimatorController::Layer& authored : m_Controller->Layers()) {
        Layer& layer = m_Layers.emplace_back();
        layer.weight = authored.weight;
        if (!authored.states.empty()) layer.current.state = authored.defaultState;
    }
    // Values are copied in the controller's order, since conditions and speed parameters refer to
    // them by index.
    for (const auto& parameter : m_Controller->Parameters()) m_Parameters.push_back(parameter.value);
}

void Animator::OnEnable() {
    AnimationSystem::Get().animators.Add(this);
}

void Animator::OnDisable() {
    AnimationSystem::Get().animators.Remove(this);
    // Disabling the component alone on an active node keeps its states and parameters; they are
    // reset only when the node itself has become inactive.
    if (!Node()->ActiveInHierarchy() && !m_KeepStateOnDisable) Rewind();
}

// Requests

std::optional<std::pair<int, int>> Animator::Locate(int stateHash, int layer) const {
    // A negative layer searches all layers, and the lowest that has the state wins.
    for (int i = 0; i < LayerCount(); ++i) {
        const int state = layer < 0 || layer == i ? m_Controller->Layers()[i].FindState(stateHash) : -1;
        if (state >= 0) return std::pair(i, state);
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> Animator::LocateOrWarn(std::string_view state, int layer) const {
    const auto place = Locate(StateHash(state), layer);
    if (!place) Log::Warning("The animator of {} has no state \"{}\"", Node()->Path(), state);
    return place;
}

void Animator::Submit(int layer, Request request) {
    // Nothing changes until the next Advance, so CurrentState still reports the old state, and a
    // second request before then replaces the first.
    m_Layers[layer].request = request;
    m_Stopped = false;
}

void Animator::Play(std::string_view state, int layer) {
    const auto place = LocateOrWarn(state, layer);
    if (!place) return;
    const Layer& now = m_Layers[place->first];
    // What is about to play counts before what plays now. Asking for that same state again does
    // nothing, unless the animator is stopped; the overloads with a time always submit.
    const int coming = now.request ? now.request->playback.state : now.current.state;
    if (coming != place->second || m_Stopped) Submit(place->first, {{place->second}});
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (const auto place = LocateOrWarn(state, layer))
        Submit(place->first, {{place->second, normalizedTime}});
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (const auto place = Locate(stateHash, layer)) {
        Submit(place->first, {{place->second, normalizedTime}});
    } else if (stateHash != 0) {
        Log::Warning("The animator of {} has no state of hash {}", Node()->Path(), stateHash);
    }
}

void Animator::PlayAtSeconds(std::string_view state, int layer, float seconds) {
    if (const auto place = LocateOrWarn(state, layer)) {
        // Playbacks count in lengths of their state: 0.5 seconds into a state of 2 seconds is
        // 0.25.
        const float length = StateOf(place->first, {place->second})->Length();
        Submit(place->first, {{place->second, static_cast<double>(seconds) / length}});
    }
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer) {
    if (const auto place = LocateOrWarn(state, layer)) {
        // The duration is a share of the current state's length, not of the coming one's: 0.25
        // while a state of 2 seconds plays gives a fade of 0.5 seconds.
        Submit(place->first, {{place->second}, normalizedDuration * CurrentState(place->first).length});
    }
}

// Evaluation

void Animator::StepFrame() {
    // A culled animator stands still: no time passes, no events are met, and requests wait.
    if (AnimationSystem::IsCulled(*Node(), m_CullingMode)) return;
    Advance(m_UpdateMode == AnimatorUpdateMode::Normal ? FrameClock::Delta() : FrameClock::UnscaledDelta());
}

void Animator::Advance(float seconds) {
    if (!m_Controller) return;
    // What the pose and the events set off may replace either of these.
    const std::shared_ptr<AnimatorController> controller = m_Controller;
    const std::shared_ptr<PoseBlender> blender = Blender();

    std::vector<AnimationEvent> events;
    for (int i = 0; i < LayerCount(); ++i) {
        Layer& layer = m_Layers[i];
        if (layer.current.state < 0) continue;
        // A stopped animator still goes through here with zero seconds, so its pose continues to
        // be sampled.
        AdvanceLayer(i, m_Stopped ? 0.0f : seconds * m_Speed, events);

        // The coming state's weight: 0.1 of a 0.4 second fade gives it 0.25 and the old one 0.75.
        // A fade of zero length fails the comparison, which also avoids dividing by it.
        const float share = layer.fadeTime < layer.fadeLength ? layer.fadeTime / layer.fadeLength : 1.0f;
        Sample(i, layer.fading, 1.0f - share);
        Sample(i, layer.current, share);
        blender->EndLayer(layer.weight);
    }
    // Events are handed over only after all layers have advanced and been sampled, so what they
    // set off can't change a layer halfway through the loop.
    blender->Apply(events);
}

void Animator::AdvanceLayer(int index, float seconds, std::vector<AnimationEvent>& events) {
    Layer& layer = m_Layers[index];
    // A requested state is seen as current for at least one frame, however short it is.
    const bool requested = layer.request.has_value();
    if (requested) Enter(layer, *std::exchange(layer.request, std::nullopt));

    // Moves the current playback to a normalised time and gathers the events on the way, in
    // seconds as the clip counts them. Clearing `starting` ensures that events at the very start
    // are met only once.
    const auto moveTo = [&](double time) {
        const State& state = *StateOf(index, layer.current);
        if (state.clip) {
            state.clip->CollectEvents(layer.current.time * state.Length(), time * state.Length(),
                                      layer.current.starting, events);
        }
        layer.current = {layer.current.state, time, false};
    };
    // Spends seconds on both playbacks, each at its own rate. The fading one adds to the pose but
    // no longer to the events. The fade advances by the absolute span, so it also ends when
    // playing backwards.
    const auto pass = [&](double span) {
        moveTo(layer.current.time + span * Rate(*StateOf(index, layer.current)));
        if (const State* left = StateOf(index, layer.fading)) layer.fading.time += span * Rate(*left);
        layer.fadeTime += static_cast<float>(std::abs(span));
    };
    if (requested || m_Stopped) return pass(seconds);

    // Transitions from any state go before the state's own, and the first whose conditions pass
    // settles the matter.
    for (const Transition& transition : m_Controller->Layers()[index].anyStateTransitions) {
        if (!Passes(transition)) continue;
        // A condition that lasts must not restart its state in every frame.
        const bool triggered = std::ranges::any_of(transition.conditions, [this](const auto& condition) {
            return m_Controller->Parameters()[condition.parameter].isTrigger;
        });
        if (triggered || transition.to != layer.current.state) Take(layer, transition);
        // After a state has been entered, the whole frame goes to it. If the lasting condition
        // names the state already playing, the search goes on with that state's own transitions.
        if (triggered || layer.current.starting) return pass(seconds);
        break;
    }

    const State& state = *StateOf(index, layer.current);
    const double rate = Rate(state);
    const double after = layer.current.time + seconds * rate;
    for (const Transition& transition : state.transitions) {
        const std::optional<double> exit = ExitReached(state, transition, layer.current.time, after);
        if (!exit || !Passes(transition)) continue;
        // The old state first runs up to its exit, so that events before that point aren't lost.
        moveTo(*exit);
        if (transition.fade <= 0.0f) {
            // The next state may not key all that this one does, so this one's last pose lies under it.
            Sample(index, layer.current, 1.0f);
            Blender()->EndLayer(layer.weight);
        }
        Take(layer, transition);
        // Time left over after the exit goes to the new state: at a rate of 0.5 with the exit at
        // 1.0 and `after` at 1.1, that is 0.1 / 0.5 = 0.2 seconds. A rate of zero or below leaves
        // none. One frame takes at most one of these transitions.
        return pass(rate > 0.0 ? std::max((after - *exit) / rate, 0.0) : 0.0);
    }
    pass(seconds);
}

double Animator::Rate(const State& state) const {
    // A speed parameter replaces the state's fixed speed. The result is in lengths per second:
    // speed 2 on a state of 4 seconds gives 0.5.
    const double speed = state.speedParameter < 0 ? state.speed : m_Parameters[state.speedParameter];
    return speed / state.Length();
}

bool Animator::Passes(const Transition& transition) const {
    // All conditions must hold, so a transition without any passes at once.
    return std::ranges::all_of(transition.conditions, [this](const AnimatorController::Condition& condition) {
        using enum AnimatorController::Condition::Test;
        const float value = m_Parameters[condition.parameter];
        if (condition.test == Greater) return value > condition.value;
        if (condition.test == Less) return value < condition.value;
        // Equal passes when the values match; the remaining test passes when they differ.
        return (value == condition.value) == (condition.test == Equal);
    });
}

void Animator::Take(Layer& layer, const Transition& transition) {
    // Taking a transition uses up the triggers among its conditions, so one SetTrigger doesn't
    // fire again in the next frame. Other parameters keep their values.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (m_Controller->Parameters()[condition.parameter].isTrigger)
            m_Parameters[condition.parameter] = 0.0f;
    }
    Enter(layer, {{transition.to}, transition.fade});
}

void Animator::Enter(Layer& layer, Request request) {
    // The old playback must be saved before it is overwritten. If a fade was already running, the
    // state that it was leaving is dropped, as there is room for only one.
    layer.fading = request.fade > 0.0f ? layer.current : Playback();
    layer.current = request.playback;
    layer.fadeLength = request.fade;
    layer.fadeTime = 0.0f;
}

void Animator::Sample(int layer, const Playback& playback, float weight) {
    const State* state = StateOf(layer, playback);
    // A layer of zero weight adds no pose, though its time, transitions and events still run.
    if (!state || !state->clip || m_Layers[layer].weight <= 0.0f) return;
    // A time that reads as the end must give the very last pose.
    const bool ended = !Loops(*state) && static_cast<float>(playback.time) >= 1.0f;
    Blender()->Add(*state->clip, (ended ? 1.0 : playback.time) * state->Length(), weight);
}

// Queries

const State* Animator::StateOf(int layer, const Playback& playback) const {
    // A negative state means that nothing is playing, and callers get null.
    return playback.state < 0 ? nullptr : &m_Controller->Layers()[layer].states[playback.state];
}

bool Animator::HasState(std::string_view state, int layer) const {
    return Locate(StateHash(state), layer).has_value();
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const Playback& current = m_Layers[layer].current;
    const State* state = StateOf(layer, current);
    if (!state) return {};
    // The time is not wrapped: 2.25 on a looping state is a quarter into its third lap.
    return {state->shortNameHash, state->fullPathHash, static_cast<float>(current.time), state->Length(),
            Loops(*state)};
}

std::shared_ptr<AnimationClip> Animator::CurrentClip(int layer) const {
    const State* state =
        layer >= 0 && layer < LayerCount() ? StateOf(layer, m_Layers[layer].current) : nullptr;
    return state ? state->clip : nullptr;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (m_Controller->Layers()[i].name == name) return i;
    }
    return -1;
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? m_Layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Weights are held between 0 and 1; a layer that doesn't exist is ignored.
    if (layer >= 0 && layer < LayerCount()) m_Layers[layer].weight = Clamp01(weight);
}

float Animator::GetFloat(std::string_view name) const {
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    // An unknown name reads as 0, and SetFloat ignores it; neither logs a warning, unlike a state
    // that isn't found.
    return index < 0 ? 0.0f : m_Parameters[index];
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index >= 0) m_Parameters[index] = value;
}

}  // namespace engine
