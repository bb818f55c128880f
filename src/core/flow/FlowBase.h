#pragma once

#include "core/agent/QelBaseAgent.h"
#include "core/flow/ObjectBinder.h"
#include "engine/base/Enum.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
}  // namespace engine

class IFlow {
public:
    /// What is switched off while another sub-scene covers this one. An entry may be null.
    virtual const std::vector<engine::Ref<engine::GraphicRaycaster>>& GetGraphicRaycasterList() = 0;

protected:
    ~IFlow() = default;
};

/// The part of FlowBase that does not depend on the enumeration of jobs. It seals the engine's hooks, all
/// but OnLateUpdate.
class FlowBaseSeal : public QelEngineBase::QelBaseAgent, public IFlow {
public:
    /// A flow with a Reflect of its own starts that with `type.Base<FlowBaseSeal>()`.
    static void Reflect(engine::Type<FlowBaseSeal>& type);

    /// Seconds of game time in the current job; 0 in its first frame.
    float JobTimer() const { return m_JobTimer; }
    bool IsWaitTimer(float WaitTime) const { return WaitTime <= m_JobTimer; }
    void TimerReset() { m_JobTimer = 0.0f; }
    void TimerUpdate();

    /// Whether the flow's scene is the active one.
    bool IsMainScene() const;
    const std::vector<engine::Ref<engine::Canvas>>& FlowCanvasList() const { return m_FlowCanvasList; }
    const std::vector<engine::Ref<engine::GraphicRaycaster>>& GetGraphicRaycasterList() final;

protected:
    /// When the scene wakes, or else as soon as the system has booted.
    virtual void FlowAwake() {}
    /// Before the first job.
    virtual void FlowStart() {}
    /// In each frame, after the jobs.
    virtual void FlowUpdate() {}
    virtual void FlowDestroy() {}

    void MarkJobChange() { m_IsJobChange = true; }

    std::string CLASS_NAME = "FlowBase";

private:
    virtual void RunCurrentJob() = 0;

    void OnWake() final;
    void OnStart() final;
    void OnUpdate() final;
    void OnDestroy() final { FlowDestroy(); }

    void PutWorldToSleep();
    void WakeWorld();

    bool m_IsJobChange = false;
    float m_JobTimer = 0.0f;
    std::vector<engine::Ref<engine::Canvas>> m_FlowCanvasList;
    std::optional<std::vector<engine::Ref<engine::GraphicRaycaster>>> m_cache_GraphicRaycasterList;

    bool m_PresetMode = false;   ///< The scenes sleep, because the system is still booting.
    bool m_FirstUpdate = false;  ///< They slept, so FlowAwake and FlowStart are still to run.
    engine::Ref<engine::SceneNode> m_DummyCamera;
    // What was switched off for the sleep, and whether it had been on.
    std::vector<std::pair<engine::Ref<engine::SceneNode>, bool>> m_PresetSleepList;
    std::vector<std::pair<engine::Ref<engine::Component>, bool>> m_PresetDisableList;
};

/// Runs a scene as a step machine. It sits on an active root node, and starts in the job of value 0.
///
///     enum class FlowTitleJob { INIT, WAIT, END };
///     class FlowTitle : public FlowBase<FlowTitleJob> {
///         void FlowJob(JOBNO Jobno) override;
///     };
template <class TJobno>
class FlowBase : public FlowBaseSeal {
public:
    using JOBNO = TJobno;
    using JobnoCompare = engine::EnumKeyCompare<JOBNO>;

    TJobno CurrentJobno() const { return m_Jobno; }
    /// From inside FlowJob the new job runs in the same frame, so jobs must not do this in a circle.
    void ChangeJob(TJobno Jobno) {
        m_Jobno = Jobno;
        MarkJobChange();
    }

protected:
    virtual void FlowJob(TJobno Jobno) = 0;

private:
    void RunCurrentJob() final { FlowJob(m_Jobno); }

    TJobno m_Jobno{};
};
