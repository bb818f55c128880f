#pragma once

#include "battle/flow/BattleFlowBase.h"

class Cmn2DScript;

class FlowBattleMobileObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER { GAUGE_HP, BATTLE_TIMER, TIME_UP, NUM };
    FlowBattleMobileObjectBinder() : ObjectBinder(NUM) {}
};

// clang-format off
/// Each sub-flow has four jobs in a row: it is asked for, loads, runs, and unloads.
enum class FlowBattleMobileJob {
    INIT, LOAD, LOAD_WAIT,
    ENEMY_ENTRY_LOAD, ENEMY_ENTRY_LOAD_WAIT, ENEMY_ENTRY_WAIT, ENEMY_ENTRY_END,
    SCAN_LOAD, SCAN_LOAD_WAIT, SCAN_WAIT, SCAN_END,
    BINDER_BACK, BINDER_BACK_WAIT,
    PLAYER_LOAD, PLAYER_LOAD_WAIT,
    BATTLE_HENSHIN_CHECK,
    BATTLE_HENSHIN_LOAD, BATTLE_HENSHIN_LOAD_WAIT, BATTLE_HENSHIN_WAIT, BATTLE_HENSHIN_END,
    BATTLE_START_LOAD, BATTLE_START_LOAD_WAIT, BATTLE_START_WAIT, BATTLE_START_END,
    NORMAL_ATTACK_CHECK,
    NORMAL_ATTACK_LOAD, NORMAL_ATTACK_LOAD_WAIT, NORMAL_ATTACK_WAIT, NORMAL_ATTACK_END,
    RUSH_ATTACK_CHECK,
    RUSH_ATTACK_LOAD, RUSH_ATTACK_LOAD_WAIT, RUSH_ATTACK_WAIT, RUSH_ATTACK_END,
    SP_ATTACK_LOAD, SP_ATTACK_LOAD_WAIT, SP_ATTACK_WAIT, SP_ATTACK_END,
    TIME_UP, TIME_UP_WAIT,
    BATTLE_RESULT_LOAD, BATTLE_RESULT_LOAD_WAIT, BATTLE_RESULT_WAIT, BATTLE_RESULT_END,
    RESULT_LOAD, RESULT_LOAD_WAIT, RESULT_WAIT, RESULT_END,
    END_FADE, END, END_WAIT
};
// clang-format on

/// The battle scene's flow. It sets up stage, enemy and sequencer, runs the sub-flows one at a time, decides
/// the outcome, and returns to the binder.
class FlowBattleMobile : public FlowBase<FlowBattleMobileJob> {
public:
    enum class SUB_FLOW {
        NONE = -1,
        ENEMY_ENTRY,
        SCAN,
        HENSHIN,
        START,
        NORMAL_ATTACK,
        RUSH_ATTACK,
        SP_ATTACK,
        BATTLE_RESULT,
        RESULT,
        NUM
    };
    static constexpr int SUB_FLOW_NUM = static_cast<int>(SUB_FLOW::NUM);

    /// The one that is loading or running.
    SUB_FLOW LoadSubFlow() const { return m_LoadSubFlow; }

private:
    void FlowAwake() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowUpdate() override;

    void Init();
    void Load();
    void ApplyMission();
    void LoadHero();
    bool HasHenshinVideo() const;
    void ShowHud();
    void EndFight(bool isWin);
    void TearDown();

    /// Any of the four jobs of any sub-flow.
    void RunSubFlowJob(JOBNO Jobno);
    JOBNO JobAfter(SUB_FLOW SubFlow) const;
    const ASSET_PATH& SubFlowScene() const;
    void SubFlowLoad(SUB_FLOW SubFlow);
    bool IsSubFlowLoadEnd() const;
    void SubFlowLoadEnd();
    bool IsSubFlowEnd() const { return !m_SubFlow || m_SubFlow->IsFlowEnd(); }
    void SubFlowUnload();
    bool IsSubFlowUnloadEnd() const;

    engine::Ref<FlowBattleMobileObjectBinder> m_Binder;
    BattleMgr* m_BattleMgr = nullptr;
    SUB_FLOW m_LoadSubFlow = SUB_FLOW::NONE;
    engine::Ref<BattleSubFlow> m_SubFlow;  ///< From the end of its scene's load to the unload.
    bool m_IsSubFlowMissing = false;       ///< The battle cannot go on.
    engine::Ref<BattleGauge> m_GaugeHP;
    engine::Ref<BattleTimer> m_BattleTimer;
    engine::Ref<Cmn2DScript> m_TimeUp;
};
