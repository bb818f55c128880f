#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace qel {

/// A state machine over the enumeration T, with numbered steps inside a state. It starts in T's zero value,
/// without entering it. A change takes effect at the start of the next run.
template <class T>
class TState {
public:
    using Action = std::function<void()>;

    void Add(T state, Action func) { Add(state, {}, std::move(func)); }
    /// Any action may be empty. Throws for a state that was added before.
    void Add(T state, Action enter_func, Action main_func, Action exit_func = {}) {
        Actions actions{std::move(enter_func), std::move(main_func), std::move(exit_func)};
        if (!m_Func.emplace(state, std::move(actions)).second) {
            throw std::logic_error("the state " + engine::EnumName(state) + " is added twice");
        }
    }

    void Set(T state, int step = 0) {
        m_StateNext = state;
        m_StateChange = true;
        SetStep(step);
    }
    void SetState(T state) { Set(state); }
    T State() const { return m_State; }
    T GetState() const { return m_State; }
    T GetPrevState() const { return m_StatePrev; }
    /// The current state, unless a change is pending.
    T GetNextState() const { return m_StateChange ? m_StateNext : m_State; }

    int Step() const { return m_Step; }
    int PrevStep() const { return m_StepPrev; }
    /// Restarts the step's timers; the state's go on.
    void SetStep(int step) {
        m_StepPrev = std::exchange(m_Step, step);
        m_StepTimer = {};
        m_StepChange = true;
    }

    float Time() const { return m_StateTimer.time; }
    float PrevTime() const { return m_StateTimer.prevTime; }
    float Frame() const { return static_cast<float>(m_StateTimer.frame); }
    float StepTime() const { return m_StepTimer.time; }
    float StepPrevTime() const { return m_StepTimer.prevTime; }
    int StepFrame() const { return m_StepTimer.frame; }
    /// What the last Update was given.
    float ElapseTime() const { return m_ElapseTime; }
    /// Whether the last update crossed that mark. The mark 0 is crossed on entering.
    bool IsPassTime(float time) const { return m_StateTimer.Passed(time); }
    bool IsPassStepTime(float time) const { return m_StepTimer.Passed(time); }
    bool Is1stUpdate() const { return m_1stUpdate; }

    void Update(float time) {
        m_ElapseTime = time;
        UpdateInternal(false);
    }
    /// Asks for another run within this update, without advancing the timers. Refused after eleven.
    void ReUpdate() {
        m_ReUpdate = m_ReUpdateDepth < kMaxReUpdateDepth;
        if (m_ReUpdate) return;
        engine::Log::Error("Stateの再帰回数が異常です TState<{}> State[{}] Step[{}]",
                           engine::EnumOf<T>().name, engine::EnumName(m_State), m_Step);
    }
    int GetReUpdateDepth() const { return m_ReUpdateDepth; }

    /// The machine has nothing to print.
    void SetLogPrint(bool /*onoff*/) {}

private:
    static constexpr int kMaxReUpdateDepth = 10;

    struct Actions {
        Action enter, main, exit;
    };

    struct Timer {
        float time = 0.0f;
        float prevTime = 0.0f;
        int frame = 0;

        void Advance(float seconds) {
            prevTime = time;
            time += seconds;
            ++frame;
        }
        bool Passed(float mark) const { return mark == 0.0f ? frame == 0 : prevTime < mark && mark <= time; }
    };

    const Actions& ActionsOf(T state) const {
        static const Actions none;
        const auto found = m_Func.find(state);
        return found != m_Func.end() ? found->second : none;
    }

    void EnterNextState() {
        if (const Action exit = std::exchange(m_ExitFunc, {})) exit();
        m_ExitFunc = ActionsOf(m_StateNext).exit;
        m_StateChange = false;
        m_StatePrev = std::exchange(m_State, m_StateNext);
        m_StateTimer = {};
        m_StepTimer = {};
        m_1stUpdate = true;
    }

    void UpdateInternal(bool recursive) {
        const bool entered = m_StateChange;
        if (entered) {
            EnterNextState();
        } else if (!recursive) {
            m_StateTimer.Advance(m_ElapseTime);
            m_StepTimer.Advance(m_ElapseTime);
        }
        if (std::exchange(m_StepChange, false)) m_StepTimer = {};

        const Actions& actions = ActionsOf(m_State);
        if (entered && actions.enter) actions.enter();
        if (actions.main) actions.main();
        if (m_StateChange && actions.exit) {
            actions.exit();
            m_ExitFunc = {};
        }

        m_ReUpdateDepth = recursive ? m_ReUpdateDepth + 1 : 0;
        if (std::exchange(m_ReUpdate, false)) UpdateInternal(true);
        m_1stUpdate = false;
    }

    T m_State{};
    T m_StatePrev{};
    T m_StateNext{};
    bool m_StateChange = false;
    Timer m_StateTimer;
    int m_Step = 0;
    int m_StepPrev = 0;
    bool m_StepChange = false;
    Timer m_StepTimer;
    float m_ElapseTime = 0.0f;
    bool m_1stUpdate = false;
    bool m_ReUpdate = false;
    int m_ReUpdateDepth = 0;  ///< Written at the end of a run, so an action sees that of the run before.
    std::map<T, Actions> m_Func;
    Action m_ExitFunc;  ///< The current state's, until it has run.
};

}  // namespace qel
