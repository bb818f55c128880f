#pragma once

#include "battle/flow/BattleFlowBase.h"

class Cmn2DScript;

class FlowBattleEnemyEntryObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER { ENTRY = 2, NUM };
    FlowBattleEnemyEntryObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowBattleEnemyEntryJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    UPDATE,
    FADE_START,
    FADE,
    FADE_WAIT,
    END,
    END_WAIT
};

/// The enemy appears, and the picture cross-fades into the sequence that stands behind the hero choice.
class FlowBattleEnemyEntry : public BattleFlowBase<FlowBattleEnemyEntryJob> {
private:
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;

    void StartEntry();

    engine::Ref<Cmn2DScript> m_Entry;
};
