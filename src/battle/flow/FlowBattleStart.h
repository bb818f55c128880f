#pragma once

#include "battle/flow/BattleFlowBase.h"
#include "battle/flow/HeroVideo.h"

class BattleBonus;
class Cmn2DScript;

class FlowBattleStartObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER { BATTLE_START, BATTLE_BONUS, TOLVAN_NAME, NUM };
    FlowBattleStartObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowBattleStartJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    SCAN_APPEAR_START,
    SCAN_APPEAR_FADE_WAIT,
    SCAN_APPEAR_NAME_DISP_WAIT,
    SCAN_APPEAR_BONUS,
    SCAN_APPEAR_BONUS_WAIT,
    BATTLE_START,
    BATTLE_START_WAIT,
    BATTLE_START_OUT_WAIT,
    END,
    END_WAIT
};

/// Loads what the hero will need, presents it with its bonuses, and opens the fight.
class FlowBattleStart : public BattleFlowBase<FlowBattleStartJob> {
public:
    FlowBattleStart();

private:
    void FlowJob(JOBNO Jobno) override;

    void Init();
    void Load();
    bool IsLoadEnd();
    void StartAppearance();
    /// False when no bonus applies.
    bool PrepareBonus();
    void StartFight();
    bool IsFightCalled() const;

    engine::Ref<Cmn2DScript> m_BattleStart;
    engine::Ref<BattleBonus> m_BattleBonus;
    engine::Ref<Cmn2DScript> m_BattleTolvanName;
    HeroVideo m_SpAttackVideo;
    bool m_IsNewTolvan = false;  ///< The hero has voices of its own.
};
