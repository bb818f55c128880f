/*
 * Moves a component between waking, enabling, disabling and destruction by comparing its flags
 * with its node's state. SetEnabled and DestroyNow set a flag and leave OnEnable and OnDisable to
 * Refresh. Hooks run through Invoke, which logs an exception so that the sequence goes on.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {

void Component::Reflect(Type<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (m_Awake) Refresh();
}

void Component::Destroy() {
    World::Get().DestroyLater(this);
}

void Component::DestroyNow() {
    if (m_Dying || !m_Node->GetScene()) return;
    // Set first, so that Refresh disables the component and stops its routines, and a nested call
    // from a hook returns above.
    m_Dying = true;
    Refresh();
    RunDestroyHook();
    m_Node->RemoveComponent(*this);
}

Routine Component::StartRoutine(Routine routine) {
    if (m_Node->ActiveInHierarchy() && !m_Dying) {
        // Set before the start, whose first step may already call StopAllRoutines.
        m_HasRoutines = true;
        RoutineRunner::Get().Start(routine, *this);
    }
    return routine;
}

void Component::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false)) RoutineRunner::Get().StopAllOf(*this);
}

// Any hook may change the flags again, so each step reads them afresh.
void Component::Refresh() {
    const auto isLive = [this] { return m_Node->ActiveInHierarchy() && !m_Dying; };
    if (isLive() && !m_Awake) {
        m_Awake = true;
        World::Get().AddAwake(*this);
        m_Waking = true;
        Invoke(&Component::OnWake);
        m_Waking = false;
    }
    // SetEnabled(false) inside OnWake causes a nested Refresh, which must not run these hooks yet;
    // the outer one then finds nothing to enable.
    if (!m_Waking && m_Running != (isLive() && m_Enabled)) {
        m_Running = !m_Running;
        Invoke(m_Running ? &Component::OnEnable : &Component::OnDisable);
    }
    if (!isLive()) StopAllRoutines();
}

void Component::Invoke(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Exception(fmt::format("{} on {}", TypeName(), m_Node->Path()));
    }
}

void Component::RunDestroyHook() {
    if (m_Awake) Invoke(&Component::OnDestroy);
}

}  // namespace engine
