#pragma once

#include <functional>
#include <string>

/// A job runner for objects that are no components. Unlike in a flow, a new job first runs in the next
/// Update.
class JobBase {
public:
    using JobFunc = std::function<void()>;

    virtual ~JobBase() = default;

    void Init();
    void Update();

    void SetStartJob(JobFunc func);
    void ChangeJob(JobFunc func);

    /// Seconds of game time in the current job.
    float JobTimer() const { return m_JobTimer; }
    void TimerReset() { m_JobTimer = 0.0f; }
    void TimerUpdate();

protected:
    virtual void JobInit() = 0;
    /// Runs after the current job.
    virtual void JobUpdate() = 0;

    bool m_IsSetStartJob = false;
    std::string CLASS_NAME = "JobBase";

private:
    JobFunc m_NowJob;
    bool m_IsJobChange = false;
    float m_JobTimer = 0.0f;
};
