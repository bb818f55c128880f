/*
 * Declares the closing sub-flow of a battle, whose jobs split into a win and a lose branch after
 * BATTLE_END_CHECK and join again at BATTLE_END_VIEW_WAIT.
 */
#pragma once

#include "battle/flow/BattleFlowBase.h"

class Cmn2DScript;

class FlowBattleResultObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER { BATTLE_END_CUTIN_WIN, BATTLE_END_CUTIN_LOSE, NUM };
    FlowBattleResultObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowBattleResultJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    BATTLE_END_CHECK,
    BATTLE_END_WIN,
    BATTLE_END_WIN_MOTION,
    BATTLE_END_WIN_IN_WAIT,
    BATTLE_END_WIN_WAIT,
    BATTLE_END_WIN_OUT_WAIT,
    BATTLE_END_LOSE,
    BATTLE_END_LOSE_IN_WAIT,
    BATTLE_END_LOSE_WAIT,
    BATTLE_END_LOSE_OUT_WAIT,
    BATTLE_END_VIEW_WAIT,
    END,
    END_WAIT
};

/// Shows the hero in victory or defeat, and leaves the screen covered.
class FlowBattleResult : public BattleFlowBase<FlowBattleResultJob> {
private:
    void FlowJob(JOBNO Jobno) override;

    void Init();
    // The effect and the voice are SoundNo values.
    void Present(Cmn2DScript* cutin, BattleMgr::TIMELINE_NO sequence, int effect, int voice);

    // Init takes both cut-ins, but only the one that fits the outcome is brought in.
    engine::Ref<Cmn2DScript> m_BattleEndCutinWin;
    engine::Ref<Cmn2DScript> m_BattleEndCutinLose;
};
