#pragma once

#include "battle/flow/BattleFlowBase.h"
#include "core/time/LerpBase.h"

class BattleResultRank;
class BattleResultScore;
class Cmn2DScript;

class FlowResultObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        UI_RESULT_END_TAP,
        UI_RESULT_RANK,
        UI_RESULT_SCORE,
        UI_RESULT_DAMAGE,
        UI_RESULT_TIME,
        UI_RESULT_DIFFICULT,
        NUM
    };
    FlowResultObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowResultJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    IN,
    IN_LOSE_MOTION,
    SCORE_DIFFICULT_IN,
    SCORE_TIME_IN,
    SCORE_DAMAGE_IN,
    SCORE_CHANGE,
    SCORE_IN,
    SCORE_COUNT_UP,
    RANK_IN,
    END_TAP_IN,
    WAIT,
    END,
    END_WAIT
};

/// The result screen: the points for difficulty, time left and damage, their total and its rank. A line that
/// the scene lacks scores nothing.
class FlowResult : public BattleFlowBase<FlowResultJob> {
public:
    static void Reflect(engine::Type<FlowResult>& type);

    int TotalScore() const { return m_TotalScore; }

private:
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;

    void PlaceHero();
    void FillLines();
    void Open();
    /// False once the total stands.
    bool CountUp();

    float COUNT_UP_ACT_TIME = 3.0f;
    engine::Vector3 LOSE_ROTATION{0.0f};  ///< The hero's, in degrees.

    engine::Ref<Cmn2DScript> m_ResultEndTap;
    engine::Ref<BattleResultRank> m_ResultRank;
    engine::Ref<BattleResultScore> m_ResultScore;
    engine::Ref<BattleResultScore> m_ResultDamage;
    engine::Ref<BattleResultScore> m_ResultTime;
    engine::Ref<BattleResultScore> m_ResultDifficult;
    int m_TotalScore = 0;
    LerpInt m_LerpTime;  ///< The total as it counts up.
};
