#pragma once

#include "engine/base/Clocks.h"
#include "engine/base/Enum.h"

/// The state of a screen that runs one step a frame, on the engine's time. JOBNO's first member is its rest.
template <class Job>
class ScreenSteps {
public:
    using JOBNO = Job;
    using JobnoCompare = engine::EnumKeyCompare<JOBNO>;

    JOBNO Jobno() const { return m_Jobno; }

protected:
    /// Call it after each frame's step.
    void AdvanceJobTime() {
        m_JobTime = m_Jobno == m_OldJobno ? m_JobTime + engine::FrameClock::Delta() : 0.0f;
        m_OldJobno = m_Jobno;
    }

    float m_JobTime = 0.0f;  ///< Seconds in the present step.
    JOBNO m_Jobno{};
    JOBNO m_OldJobno{};
};
