/*
 * Drives coroutines frame by frame. RoutineRunner starts a routine by listing its state and
 * advancing it at once, and afterwards advances the listed states in each Routines step. Advance
 * resumes the coroutine when its wait is over, and the yield_value overloads leave the next wait
 * in that same state as a time, a condition or an inner routine. The state owns the coroutine
 * frame, and the promise inside that frame points back to the state.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

struct detail::RoutineState {
    enum class Status { Paused, Running, Ended };

    ~RoutineState() { End(); }

    /// Goes on as far as it can in this frame. The caller holds a reference.
    void Advance() {
        if (executing) return;
        executing = true;
        while (status == Status::Running && IsWaitOver()) {
            condition = nullptr;
            handle.resume();
            // A routine resumed in frame 10 gets 11 here, so a wait of zero seconds or a condition
            // that is already true still lasts until the next frame.
            waitFrame = FrameClock::FrameCount() + 1;
            if (handle.done()) status = Status::Ended;
            // Only an inner routine is looked at again in this frame: if it ends at once, this one
            // goes on without losing a frame.
            if (!inner) break;
            if (inner->status == Status::Paused && !inner->owner) inner->status = Status::Running;
        }
        executing = false;
        if (status == Status::Ended) End();
    }

    bool IsWaitOver() {
        if (inner) return HasInnerEnded();
        if (FrameClock::FrameCount() < waitFrame || FrameClock::Elapsed() < waitTime) return false;
        try {
            return !condition || condition();
        } catch (...) {
            Fail();
            return false;
        }
    }

    /// One that was started by itself is only watched; any other is driven from here, and fails this one too.
    bool HasInnerEnded() {
        if (!inner->owner) inner->Advance();
        // The inner routine may have stopped or paused this one while it ran, and then this one
        // must not be resumed.
        if (inner->status != Status::Ended || status != Status::Running) return false;
        if (inner->failed && !inner->owner) {
            failed = true;
            status = Status::Ended;
            return false;
        }
        inner = nullptr;
        return true;
    }

    void Fail() {
        Log::Exception("a routine");
        failed = true;
        status = Status::Ended;
    }

    void End() {
        status = Status::Ended;
        if (inner && !inner->owner) inner->End();
        // A routine that stops itself is still on the stack, so its frame must stay; Advance calls
        // End again once resume() has returned.
        if (executing) return;
        inner = nullptr;
        condition = nullptr;
        // The handle is cleared before destroy(), so a local's destructor that comes back to End
        // does not destroy the frame twice.
        if (handle) std::exchange(handle, nullptr).destroy();
    }

    std::coroutine_handle<> handle;
    Status status = Status::Paused;
    const Component* owner = nullptr;  ///< Only compared. Null for one that another routine drives.
    bool executing = false;
    bool failed = false;

    uint64_t waitFrame = 0;
    double waitTime = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> inner;
};

using Status = detail::RoutineState::Status;

bool Routine::IsRunning() const {
    return m_State && m_State->status == Status::Running;
}

void Routine::Stop() const {
    // Destroying the locals may drop this very handle.
    if (const auto state = m_State) state->End();
}

void Routine::Pause() const {
    if (IsRunning()) m_State->status = Status::Paused;
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.m_State = std::make_shared<detail::RoutineState>();
    // A plain pointer, because the state owns the frame that holds this promise; a shared one
    // would be a cycle that keeps both alive.
    state = routine.m_State.get();
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    state->Fail();
}

std::suspend_always Routine::promise_type::yield_value(const WaitSeconds& wait) {
    // An end time, not a countdown: 1.5 seconds asked for at 12.0 end at 13.5.
    state->waitTime = FrameClock::Elapsed() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(const WaitUntil& wait) {
    state->condition = wait.condition;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(const Routine& inner) {
    state->inner = inner.m_State;
    return {};
}

RoutineRunner& RoutineRunner::Get() {
    return Engine::Service<RoutineRunner>();
}

RoutineRunner::RoutineRunner() {
    Engine::Get().AddStep(FrameStage::Routines, [this] { ResumeAll(); });
}

void RoutineRunner::Start(const Routine& routine, const Component& owner) {
    const auto state = routine.m_State;
    if (!state || state->status != Status::Paused) return;
    state->status = Status::Running;
    state->owner = &owner;
    state->waitFrame = 0;
    if (std::ranges::find(m_Routines, state) == m_Routines.end()) m_Routines.push_back(state);
    state->Advance();
}

void RoutineRunner::StopAllOf(const Component& owner) {
    // Goes by index because ending a routine destroys its locals, which may start others and so
    // make the list reallocate.
    for (size_t i = 0; i < m_Routines.size(); ++i) {
        const auto state = m_Routines[i];
        if (state->owner == &owner && state->status == Status::Running) state->End();
    }
}

void RoutineRunner::ResumeAll() {
    for (size_t i = 0; i < m_Routines.size(); ++i) {
        const auto state = m_Routines[i];
        state->Advance();
    }
    // Dropping a paused routine destroys its locals, which must not happen while the list is being changed.
    std::vector<std::shared_ptr<detail::RoutineState>> dropped;
    std::erase_if(m_Routines, [&](const auto& state) {
        if (state->status == Status::Running) return false;
        dropped.push_back(state);
        return true;
    });
}

}  // namespace engine
