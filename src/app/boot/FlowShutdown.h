#pragma once

#include "core/flow/FlowBase.h"

class FlowShutdownObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER { TITLE, MESSAGE, PROGRESS, NUM };
    FlowShutdownObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowShutdownJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    TIME_COUNT,
    STOP_DISPENSER,
    STOP_NET,
    STOP_LIB,
    END,
    END_WAIT
};

/// An orderly stop: it counts down, lets the loaders finish and destroys the application's root. The process
/// goes on until its window is closed.
class FlowShutdown : public FlowBase<FlowShutdownJob> {
public:
    static void Reflect(engine::Type<FlowShutdown>& type);

    static engine::Routine EndWait();
    static bool RebootWindows() { return false; }

private:
    void FlowAwake() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowUpdate() override;

    void CountDown();
    void SetMessage(std::string text);
    bool IsBlinkVisible() const;

    engine::Ref<FlowShutdownObjectBinder> m_Binder;
    float m_BarTimer = 0.0f;
    float m_ShutdownTimer = 10.99999f;  ///< Just short of 11, so that the count starts at 10.
    float m_BlinkTimer = 0.0f;
    std::string m_ShutdownMessage;  ///< "{Time}" stands for the seconds left.
};
