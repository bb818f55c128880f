/*
 * Keeps a list of clips by name, moves their times and weights on, and writes one blended pose
 * from those that play. CrossFade only sets weights, rates and flags; Advance turns them into
 * motion, through StepFrame or when called directly. A clip that has run out keeps its playing
 * flag, so its last pose goes on being written until it is stopped, faded out or removed.
 */
#include "engine/animation/SimpleAnimation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseBlender.h"
#include "engine/base/Clocks.h"

namespace engine {

bool SimpleAnimation::State::IsFinished() const {
    return !m_Playing || (!m_Clip->IsLooping() && static_cast<float>(m_Time) >= m_Clip->Length());
}

void SimpleAnimation::Reflect(Type<SimpleAnimation>& type) {
    type.Property(
        "clips",
        [](const SimpleAnimation& self) {
            Clips clips;
            for (const auto& state : self.m_States) clips.push_back(state->m_Clip);
            return clips;
        },
        [](SimpleAnimation& self, const Clips& clips) {
            // States come back named after their clips, whatever name AddState was given. Of two
            // clips with one name the later stays.
            self.RemoveAllStates();
            for (const auto& clip : clips) {
                if (clip) self.AddState(clip->Name(), clip);
            }
        });
    type.Field("manual", &SimpleAnimation::m_Manual);
    type.Field("playAutomatically", &SimpleAnimation::m_PlayAutomatically);
    type.Field("cullingMode", &SimpleAnimation::m_CullingMode);
}

void SimpleAnimation::OnEnable() {
    AnimationSystem::Get().simpleAnimations.Add(this);
    // OnDisable stops nothing, so a state that was playing goes on from where it was when the
    // component is enabled again.
    const bool idle = std::ranges::none_of(m_States, &State::m_Playing);
    if (m_PlayAutomatically && idle && !m_States.empty()) Play(m_States.front()->m_Name);
}

void SimpleAnimation::OnDisable() {
    AnimationSystem::Get().simpleAnimations.Remove(this);
}

void SimpleAnimation::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    // Has to come before the move below, which takes `name` away. The replacement goes to the end
    // of the list, stopped and without weight.
    RemoveState(name);
    State& state = *m_States.emplace_back(std::make_shared<State>());
    state.m_Name = std::move(name);
    state.m_Clip = std::move(clip);
}

void SimpleAnimation::RemoveState(std::string_view name) {
    // FindState returns a copy, so the value compared stays put while elements shift. An unknown
    // name gives null, which matches no state.
    std::erase(m_States, FindState(name));
}

std::shared_ptr<SimpleAnimation::State> SimpleAnimation::FindState(std::string_view name) const {
    const auto found = std::ranges::find(m_States, name, &State::m_Name);
    return found == m_States.end() ? nullptr : *found;
}

bool SimpleAnimation::HasClip(const std::shared_ptr<AnimationClip>& clip) const {
    return std::ranges::count(m_States, clip, &State::m_Clip) > 0;
}

bool SimpleAnimation::CrossFade(std::string_view name, float seconds) {
    const std::shared_ptr<State> target = FindState(name);
    if (!target) return false;

    // Clears the playing flags, so the loop below skips the other states and nothing is divided by
    // a zero `seconds`.
    if (seconds <= 0.0f) Stop();
    float others = 0.0f;
    for (const auto& state : m_States) {
        if (state == target || !state->m_Playing) continue;
        state->m_FadeRate = -state->m_Weight / seconds;
        state->m_Playing = state->m_Weight > 0.0f;
        others += state->m_Weight;
    }
    // With A at weight 1 and B at 0, a fade of 0.5 seconds gives A a rate of -2 and B one of 2, so
    // they end together. With no other weight to fade from, the target has full weight at once.
    if (others == 0.0f) target->m_Weight = 1.0f;
    target->m_FadeRate = others == 0.0f ? 0.0f : (1.0f - target->m_Weight) / seconds;
    target->m_Time = 0.0;
    target->m_Speed = 1.0f;
    target->m_Playing = target->m_Starting = true;
    return true;
}

void SimpleAnimation::Stop() {
    for (const auto& state : m_States) {
        state->m_Playing = false;
        state->m_Weight = 0.0f;
    }
}

bool SimpleAnimation::IsFinished(std::string_view name) const {
    const std::shared_ptr<State> state = FindState(name);
    return !state || state->IsFinished();
}

bool SimpleAnimation::IsFinished() const {
    return std::ranges::all_of(m_States, &State::IsFinished);
}

void SimpleAnimation::StepFrame() {
    if (!m_Manual && !AnimationSystem::IsCulled(*Node(), m_CullingMode)) Advance(FrameClock::Delta());
}

void SimpleAnimation::Advance(float seconds) {
    // The copy keeps the clips alive while the pose is applied.
    std::vector<std::shared_ptr<State>> playing;
    std::vector<AnimationEvent> events;
    float total = 0.0f;
    for (const auto& state : m_States) {
        if (!state->m_Playing) continue;
        state->m_Weight = Clamp01(state->m_Weight + state->m_FadeRate * seconds);
        // The sign matters: a state that is fading in may also have no weight yet, and must go on.
        if (state->m_FadeRate < 0.0f && state->m_Weight < 1e-5f) {
            state->m_Playing = false;
            state->m_Weight = 0.0f;
            continue;
        }
        const double before = std::exchange(state->m_Time, state->m_Time + seconds * state->m_Speed);
        state->m_Clip->CollectEvents(before, state->m_Time, std::exchange(state->m_Starting, false), events);
        total += state->m_Weight;
        playing.push_back(state);
    }
    if (total <= 0.0f) return;

    if (!m_Blender) m_Blender = std::make_shared<PoseBlender>(Node());
    // Dividing by the total makes the shares add up to 1. If one of two states is removed halfway
    // through a fade, the other's 0.5 becomes 0.5 / 0.5 = 1.
    for (const auto& state : playing) m_Blender->Add(*state->m_Clip, state->m_Time, state->m_Weight / total);
    m_Blender->EndLayer();
    m_Blender->Apply(events);
}

}  // namespace engine
