/*
 * Runs functions of time from one list that is stepped once a frame. A handle and the list share a
 * State, so settings made through any copy of the handle act on the running tween. Ending a tween
 * only clears its flag; the runner later releases its functions and then drops it from the list.
 * That order lets a tween be killed, completed or started from inside another one's functions, or
 * its own.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Keyframes.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneNode.h"

namespace engine {

struct Tween::State {
    // An id of 0 means that no owner was set; an owner that was set and is gone ends the tween.
    bool IsPlaying() const { return playing && (owner.Id() == 0 || owner); }

    void MoveTo(float progress) {
        const bool last = progress >= 1.0f;
        // Cleared before any function runs, so a Complete from inside the setter or the callback
        // does nothing.
        if (last) playing = false;
        try {
            step(ApplyEase(ease, progress));
        } catch (const NullReference&) {
            playing = false;
            return;
        } catch (...) {
            // The tween ends here too, so a setter that fails is not called again in the next
            // frame.
            playing = false;
            throw;
        }
        // Taken out of the state first, so it cannot run twice.
        if (last && onComplete) std::exchange(onComplete, nullptr)();
    }

    std::function<void(float)> step;
    std::function<void()> onComplete;
    Ref<Object> owner;
    double elapsed = 0.0;
    float duration = 0.0f;
    Ease ease = Ease::OutQuad;
    bool playing = true;
};

class Tween::Runner {
public:
    Runner() {
        Engine::Get().AddStep(FrameStage::Tweens, [this] { Step(); });
    }
    ~Runner() {
        // The list is emptied before the functions are destroyed, so what their captures do in
        // turn does not disturb the loop.
        for (const auto& state : std::exchange(running, {})) Retire(*state);
    }

    std::vector<std::shared_ptr<State>> running;
    Random random;

private:
    /// The functions may hold the tween's own handle.
    static void Retire(State& state) {
        state.playing = false;
        state.step = nullptr;
        state.onComplete = nullptr;
    }

    void Step() {
        // A tween that another one starts takes its first step in the next frame.
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            // Stepping may append to `running` and move its storage, but the State itself stays
            // where it is on the heap.
            State& state = *running[i];
            if (!state.IsPlaying()) continue;
            state.elapsed += FrameClock::Delta();
            const float progress =
                state.duration > 0.0f ? static_cast<float>(state.elapsed / state.duration) : 1.0f;
            Guarded("a tween", [&] { state.MoveTo(progress); });
        }
        // Releasing a function can run destructors that start or kill tweens, so this goes by
        // index and reads the size anew.
        for (size_t i = 0; i < running.size(); ++i) {
            if (!running[i]->IsPlaying()) Retire(*running[i]);
        }
        // Looks at `step` and not at the flag: a tween killed during the loop above still has its
        // functions, and waits for the next frame's Retire. Nothing foreign is destroyed while the
        // elements shift.
        std::erase_if(running, [](const auto& state) { return !state->step; });
    }
};

Tween Tween::Run(float seconds, std::function<void(float)> step) {
    Tween tween;
    tween.m_State = Engine::Service<Runner>().running.emplace_back(std::make_shared<State>());
    tween.m_State->duration = seconds;
    tween.m_State->step = std::move(step);
    return tween;
}

Tween Tween::Move(SceneNode& node, Vector3 to, float seconds) {
    // The start is read now, not at the first step.
    return To(node.Position(), to, seconds, [target = Ref(&node)](Vector3 p) { target->SetPosition(p); });
}

Tween Tween::Shake(float seconds, const ShakeSettings& settings, std::function<void(Vector3)> set) {
    Random& random = Engine::Service<Runner>().random;
    // With 10 swings a second, 0.5 seconds gives 5. Two is the least that leaves a key away from
    // zero between the first and the last.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(settings.vibrato) * seconds));

    std::vector<Keyframe<Vector3>> keys{{0.0f, Vector3(0.0f)}};
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // Half a turn, give or take: a randomness of 90 turns by 90 to 270 degrees.
        angle += 180.0f + random.Range(-settings.randomness, settings.randomness);
        const float tilt = random.Range(-settings.randomness, settings.randomness);
        const Vector3 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)),
                                std::sin(glm::radians(tilt)));
        // With 5 swings the sizes are 1, 0.8, 0.6 and 0.4 before the closing zero.
        const float size = settings.fadeOut ? 1.0f - static_cast<float>(i - 1) / swings : 1.0f;
        keys.push_back({static_cast<float>(i) / swings, direction * settings.strength * size, Ease::OutQuad});
    }
    keys.push_back({1.0f, Vector3(0.0f), Ease::OutQuad});

    auto step = [keys = std::move(keys), set = std::move(set)](float t) { set(SampleKeys(keys, t)); };
    // The keys carry their own easing, so the default ease would bend the time a second time.
    return Run(seconds, std::move(step)).SetEase(Ease::Linear);
}

Tween Tween::ShakePosition(SceneNode& node, float seconds, const ShakeSettings& settings) {
    // Only the change of the offset is applied, so shakes that overlap leave no trace either.
    return Shake(seconds, settings, [target = Ref(&node), last = Vector3(0.0f)](Vector3 offset) mutable {
        // Going from an offset of 1 to one of 0.4 moves the node by -0.6, on top of whatever else
        // has moved it.
        target->SetLocalPosition(target->LocalPosition() - std::exchange(last, offset) + offset);
    });
}

Tween Tween::SetEase(Ease ease) const {
    if (m_State) m_State->ease = ease;
    return *this;
}

Tween Tween::SetOwner(Object* owner) const {
    if (m_State) m_State->owner = owner;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // On a tween that has ended the callback is dropped: nothing would call it, and the runner
    // would no longer release it.
    if (IsPlaying()) m_State->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return m_State && m_State->IsPlaying();
}

void Tween::Complete() const {
    // The callback may destroy this handle.
    if (const std::shared_ptr<State> state = m_State; IsPlaying()) state->MoveTo(1.0f);
}

void Tween::Kill() const {
    // The functions stay for the runner to release, as this may be called from inside one of them.
    if (m_State) m_State->playing = false;
}

}  // namespace engine
