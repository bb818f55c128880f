/*
 * Keeps a list of clip states and feeds them to the inputs of one mixer, where a state's slot in
 * the list is also its input number. Play, CrossFade, Blend and Stop change only the enable,
 * weight and fade fields and raise dirty flags. OnUpdate then steps each state, which advances its
 * fade, passes flagged changes to the graph and checks for the end of the clip. Times are the
 * exception: they go to the clip node at once.
 */
#include "presentation/playback/AnimationPlayer.h"

#include "engine/base/Clocks.h"

using namespace engine;
using AnimationState = AnimationPlayer::AnimationState;

namespace {

// Cancels any running fade, which would otherwise overwrite this weight in the next step. The time
// is left alone, so a state switched off and on again continues from where it stood.
void SwitchTo(AnimationState& state, bool on) {
    state.SetEnable(on);
    state.SetWeight(on ? 1.0f : 0.0f);
    state.ResetFade();
}

// Moves the weight by at most one step and lands exactly on the target. At fadeSpeed 2 and a frame
// of 0.1 s the step is 0.2, so a weight of 0.9 going to 1 has 0.1 left and becomes 1, not 1.1. The
// exact comparison below relies on that assignment. A state faded out to 0 is also disabled and
// rewound, so it starts from the beginning next time.
void StepFade(AnimationState& state) {
    const float step = FrameClock::Delta() * state.fadeSpeed;
    const float left = state.targetWeight - state.weight;
    state.SetWeight(std::abs(left) <= step ? state.targetWeight : state.weight + std::copysign(step, left));
    if (state.weight != state.targetWeight) return;
    state.ResetFade();
    if (state.targetWeight != 0.0f) return;
    state.SetEnable(false);
    state.SetStateTime(0.0f);
}

}  // namespace

void AnimationState::Reflect(Type<AnimationState>& type) {
    type.Field("name", &AnimationState::name);
    type.Field("clip", &AnimationState::clip);
    // Goes through the setter so that a loaded speed raises speedDirty and reaches the clip node
    // in the first step.
    type.Property("speed", &AnimationState::speed, &AnimationState::SetSpeed);
    type.Field("applyFootIK", &AnimationState::applyFootIK);
    type.Field("applyPlayableIK", &AnimationState::applyPlayableIK);
}

// Enable and weight are stored without dirty flags, because the node is paused here directly and
// ConnectStates hands over the weight afterwards. Only a clip that does not loop gives its node a
// duration.
void AnimationState::Init(const PoseGraph& graph, bool isEnabled, float startWeight) {
    if (!clip) return;
    duration = clip->Length();
    isLooping = clip->IsLooping();
    clipPlayable = graph.CreateClipNode(clip);
    if (!isLooping) clipPlayable.SetDuration(duration);
    if (!isEnabled) clipPlayable.Pause();
    SetEnable(isEnabled, false);
    SetWeight(startWeight, false);
    ResetFade();
}

void AnimationState::SetEnable(bool value, bool dirty) {
    enable = value;
    enableDirty = dirty;
}

void AnimationState::SetWeight(float value, bool dirty) {
    weight = value;
    weightDirty = dirty;
}

void AnimationState::SetSpeed(float value) {
    _speed = value;
    speedDirty = true;
}

// The speed is chosen so that the fade takes fadeTime whatever the starting weight: from 0.25 to 1
// in 0.5 s gives 0.75 / 0.5 = 1.5 a second. A fadeTime of zero or less avoids the division and
// sets the weight directly.
void AnimationState::SetFade(float target, float fadeTime) {
    targetWeight = target;
    fading = weight != target && fadeTime > 0.0f;
    if (fadeTime > 0.0f) {
        fadeSpeed = std::abs(weight - target) / fadeTime;
    } else {
        SetWeight(target);
    }
}

void AnimationState::ResetFade() {
    fading = false;
    fadeSpeed = 0.0f;
}

// Both copies are written because Step refreshes the field from the node only while the state is
// enabled.
void AnimationState::SetStateTime(float t) {
    time = t;
    clipPlayable.SetTime(t);
}

void AnimationPlayer::Reflect(Type<AnimationPlayer>& type) {
    type.Base<AnimationPlayerBase>();
    type.Property("_states", &AnimationPlayer::Stored, &AnimationPlayer::Restore);
}

// Empty slots are kept so that indexes survive storing. End callbacks are dropped from the copies,
// as they belong to whoever set them on this instance.
AnimationPlayer::StoredStates AnimationPlayer::Stored() const {
    StoredStates stored(_states.size());
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i]) stored[i].emplace(*_states[i]).ClearEndCallback();
    }
    return stored;
}

void AnimationPlayer::Restore(StoredStates stored) {
    // A slot that was left empty stays empty, as one emptied in play does: every operation skips it.
    _states.clear();
    for (std::optional<AnimationState>& state : stored) {
        _states.push_back(state ? std::make_shared<AnimationState>(std::move(*state)) : nullptr);
    }
}

// The base call must come first: it creates the graph and the mixer that the states are then built
// in and connected to. Only slot 0 starts enabled, with full weight.
void AnimationPlayer::Init() {
    AnimationPlayerBase::Init();
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i]) _states[i]->Init(_graph, i == 0, i == 0 ? 1.0f : 0.0f);
    }
    ConnectStates();
}

// Inserting a state shifts the later ones to other inputs, so all are connected afresh. Inserting
// at 1 in a list of three moves the old 1 and 2 to inputs 2 and 3. Disconnecting comes before
// resizing because it runs over the current input count.
void AnimationPlayer::ConnectStates() {
    _playable.DisconnectInputs();
    _playable.SetInputCount(static_cast<int>(_states.size()));
    for (int i = 0; i < std::ssize(_states); ++i) {
        if (!_states[i]) continue;
        _playable.ConnectInput(i, _states[i]->clipPlayable);
        _playable.SetInputWeight(i, _states[i]->weight);
    }
}

// Of several states with the same name the first is found. The -1 for an unknown name is turned
// into null by GetState.
int AnimationPlayer::IndexOf(std::string_view stateName) const {
    for (int i = 0; i < std::ssize(_states); ++i) {
        if (_states[i] && _states[i]->name == stateName) return i;
    }
    return -1;
}

int AnimationPlayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> animClip) {
    return _AddState(std::move(stateName), std::move(animClip));
}

int AnimationPlayer::_AddState(std::string stateName, std::shared_ptr<AnimationClip> animClip, int index) {
    const auto state = std::make_shared<AnimationState>();
    state->name = std::move(stateName);
    state->clip = std::move(animClip);
    return _AddState(state, index);
}

// With three slots, -1 and 3 both append, while 4 is refused. Without a valid graph nothing is
// added, since the clip node is created in it.
int AnimationPlayer::_AddState(StatePtr newState, int index) {
    if (index == -1) index = static_cast<int>(_states.size());
    if (!_graph.IsValid() || !newState || index < 0 || index > std::ssize(_states)) return -1;
    newState->Init(_graph, false, 0.0f);
    _states.insert(_states.begin() + index, std::move(newState));
    ConnectStates();
    return index;
}

// The slot is emptied, not erased, so the other states keep their indexes and mixer inputs.
void AnimationPlayer::RemoveState(int index) {
    if (!GetState(index)) return;
    _playable.DisconnectInput(index);
    std::exchange(_states[index], nullptr)->clipPlayable.Destroy();
}

bool AnimationPlayer::Select(int index) {
    if (!GetState(index)) return false;
    if (!IsPlaying()) Play();
    CurStateIndex = index;
    return true;
}

void AnimationPlayer::Play(int index) {
    if (!Select(index)) return;
    for (const StatePtr& state : _states) {
        if (state) SwitchTo(*state, state == _states[index]);
    }
}

void AnimationPlayer::CrossFade(int index, float fadeTime) {
    if (!Select(index)) return;
    // Enabled before the loop, which skips disabled states and would otherwise pass over the one
    // to fade in. Each state's speed depends on its own distance, so they all arrive together.
    _states[index]->SetEnable(true);
    for (const StatePtr& state : _states) {
        if (state && state->enable) state->SetFade(state == _states[index] ? 1.0f : 0.0f, fadeTime);
    }
}

// Unlike Play and CrossFade, this neither starts the graph nor changes the current state. As the
// mixer scales weights to a sum of 1, blending to 1 beside another state at 1 gives each half.
void AnimationPlayer::Blend(int index, float targetWeight, float fadeTime) {
    const StatePtr state = GetState(index);
    if (!state) return;
    if (!state->enable) state->SetEnable(true);
    state->SetFade(targetWeight, fadeTime);
}

void AnimationPlayer::Stop(int index) {
    if (const StatePtr state = GetState(index)) SwitchTo(*state, false);
}

void AnimationPlayer::SetTime(float time) {
    for (const StatePtr& state : _states) {
        if (state) state->SetStateTime(time);
    }
}

void AnimationPlayer::Rewind(int stateIndex) {
    if (const StatePtr state = GetState(stateIndex)) state->SetStateTime(0.0f);
}

void AnimationPlayer::OnUpdate() {
    if (!_graph.IsValid()) return;
    // An end callback may add and remove states.
    for (const StatePtr& state : std::vector(_states)) {
        // The slot is looked up again for each state, because an earlier callback may have shifted
        // it or removed the state. The copied list keeps a removed state alive during its own
        // step.
        const auto slot = std::ranges::find(_states, state);
        if (state && slot != _states.end()) Step(*state, static_cast<int>(slot - _states.begin()));
    }
}

// The fade runs first, so the flags it raises are consumed in the same update. Flags are handled
// before the enable check, or a state just disabled would never be paused.
void AnimationPlayer::Step(AnimationState& state, int index) {
    if (state.fading) StepFade(state);
    if (std::exchange(state.enableDirty, false)) {
        state.enable ? state.clipPlayable.Play() : state.clipPlayable.Pause();
    }
    if (std::exchange(state.weightDirty, false)) _playable.SetInputWeight(index, state.weight);
    if (std::exchange(state.speedDirty, false)) state.clipPlayable.SetSpeed(state.speed());
    if (!state.enable) return;

    state.time = static_cast<float>(state.clipPlayable.Time());
    if (state.isLooping || state.time < state.duration) return;
    if (DeactivateOnEnd) Node()->SetActive(false);
    // Calls a copy, since the callback may replace or clear endCallback while it runs.
    if (const std::function<void()> callback = state.endCallback) callback();
}
