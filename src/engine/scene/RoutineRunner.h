#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// Resumes the started routines once a frame, in the order in which they were started.
class RoutineRunner {
public:
    static RoutineRunner& Get();
    RoutineRunner();

    void Start(const Routine& routine, const Component& owner);
    void StopAllOf(const Component& owner);

private:
    void ResumeAll();

    std::vector<std::shared_ptr<detail::RoutineState>> m_Routines;
};

}  // namespace engine
