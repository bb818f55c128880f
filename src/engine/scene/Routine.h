#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct RoutineState;
}

/// What a routine can `co_yield`, besides another Routine. Each wait lasts at least until the next frame.
struct NextFrame {};

struct WaitSeconds {
    explicit WaitSeconds(float gameSeconds) : seconds(gameSeconds) {}
    float seconds;
};

/// g++ 12 destroys a capturing lambda written inside a `co_yield` twice: give it a name first.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// A coroutine that the engine resumes once a frame, and a shared handle to it.
///
///     Routine Door::Close(float delay) {   // Take arguments by value, and do not use a capturing lambda.
///         co_yield WaitSeconds(delay);
///         co_yield Slide();                // Runs at once, and this one goes on as soon as it has ended.
///     }
///     m_Closing = Close(1.0f);             // Nothing has run yet, so the routine may clear m_Closing.
///     StartRoutine(m_Closing);
class Routine {
public:
    Routine() = default;

    /// Whether the handle holds a routine at all.
    explicit operator bool() const { return m_State != nullptr; }
    /// Started, and neither ended, stopped nor paused.
    bool IsRunning() const;
    /// Ends it for good and destroys its locals. A routine that stops itself ends at its next `co_yield`.
    void Stop() const;
    /// Leaves it where it stands; starting it again continues from there.
    void Pause() const;

    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always yield_value(NextFrame) { return {}; }
        std::suspend_always yield_value(const WaitSeconds& wait);
        std::suspend_always yield_value(const WaitUntil& wait);
        std::suspend_always yield_value(const Routine& inner);

        detail::RoutineState* state = nullptr;
    };

private:
    friend class RoutineRunner;

    std::shared_ptr<detail::RoutineState> m_State;
};

}  // namespace engine
