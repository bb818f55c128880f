/*
 * Runs the current job, then the derived class's JobUpdate, and adds the frame's time last, so a
 * new job reads 0 from JobTimer in its first run.
 */
#include "core/time/JobBase.h"

#include <utility>

#include "core/time/QelTimer.h"
#include "engine/scene/Object.h"

void JobBase::Init() {
    CLASS_NAME = engine::ShortNameOf(typeid(*this));
    JobInit();
}

void JobBase::Update() {
    // The flag is cleared before the job runs, so a change made inside the job resets the timer in
    // the next Update.
    if (std::exchange(m_IsJobChange, false)) TimerReset();
    // A copy, because the job may replace itself.
    if (const JobFunc job = m_NowJob) job();
    JobUpdate();
    TimerUpdate();
}

void JobBase::SetStartJob(JobFunc func) {
    m_IsSetStartJob = true;
    ChangeJob(std::move(func));
}

void JobBase::ChangeJob(JobFunc func) {
    m_NowJob = std::move(func);
    m_IsJobChange = true;
}

void JobBase::TimerUpdate() {
    m_JobTimer += QelEngineBase::QelTimer::GetDeltaTime();
}
