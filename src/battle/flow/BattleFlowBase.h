#pragma once

#include "battle/state/BattleMgr.h"
#include "core/flow/FlowBase.h"
#include "engine/render/Camera.h"

class BattleGauge;
class BattleTimer;

/// The component in a binder's slot, with its node activated so that it is awake. Null for an empty slot.
template <class Widget>
engine::Ref<Widget> TakeWidget(const ObjectBinder& binder, int slot) {
    engine::Ref<Widget> widget = binder.Get<Widget>(slot);
    if (widget) widget->Node()->SetActive(true);
    return widget;
}

/// What the master flow knows of a sub-flow: the part of BattleFlowBase that does not depend on the jobs.
class BattleSubFlow {
public:
    /// The master unloads the sub-flow's scene once this is true.
    virtual bool IsFlowEnd() const = 0;

    // Null until the master hands them in, which it does for the attacks only.
    const engine::Ref<BattleGauge>& BattleHpGauge() const { return m_BattleHpGauge; }
    void SetBattleGauge(const engine::Ref<BattleGauge>& battleGauge) { m_BattleHpGauge = battleGauge; }
    const engine::Ref<::BattleTimer>& BattleTimer() const { return m_BattleTimer; }
    void SetBattleTimer(const engine::Ref<::BattleTimer>& battleTimer) { m_BattleTimer = battleTimer; }

    /// Stacks the interface cameras of all loaded scenes on `baseCamera`.
    void AddUICamera(engine::Camera* baseCamera) const;
    /// Takes off this scene's own.
    void RemoveUICamera(engine::Camera* baseCamera) const;

protected:
    ~BattleSubFlow() = default;

    void TakeBattleMgr();
    /// There is one from the end of the hero choice on.
    Player& Hero() const { return *m_BattleMgr->GetPlayer(BattleMgr::kHero); }

    BattleMgr* m_BattleMgr = nullptr;  ///< The application root's.
    engine::Ref<engine::Camera> m_UICamera;

private:
    engine::Ref<BattleGauge> m_BattleHpGauge;
    engine::Ref<::BattleTimer> m_BattleTimer;
};

/// The flow of one of the battle's sub-scenes. Its jobs begin with INIT and end with END_WAIT. A flow with a
/// Reflect of its own starts that with `type.Base<BattleFlowBase>()`.
template <class TJobno>
class BattleFlowBase : public FlowBase<TJobno>, public BattleSubFlow {
public:
    static void Reflect(engine::Type<BattleFlowBase>& type) {
        type.template Base<FlowBaseSeal>();
        type.Field("m_UICamera", &BattleFlowBase::m_UICamera);
    }

    bool IsFlowEnd() const override { return this->CurrentJobno() == TJobno::END_WAIT; }

protected:
    /// An override calls this one first.
    void FlowAwake() override { TakeBattleMgr(); }
    /// A job's first run sees no time.
    bool IsPastFirstFrame() const { return this->JobTimer() > 0.0f; }
};
