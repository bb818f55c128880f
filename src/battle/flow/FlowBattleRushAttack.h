/*
 * Declares the rush attack's widget slots, its jobs and its flow class. The jobs from RUSH_ATTACK
 * to RUSH_ATTACK_HIT_INPUT_WAIT form a loop, which is left through RUSH_ATTACK_OUT when the hits
 * or the time run out.
 */
#pragma once

#include "battle/flow/BattleFlowBase.h"

class BattleTapTimer;
class BattleTouchInputIcon;
class Cmn2DScript;
class RushBattleDamage;
class RushHit;

class FlowBattleRushAttackObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        RUSH_CUT_IN,
        RUSH_TAP_TEXT,
        RUSH_TAP_TIMER,
        TOUCH_INPUT_ICON_00,
        TOUCH_INPUT_ICON_01,
        HIT,
        DAMAGE,
        NUM
    };
    FlowBattleRushAttackObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowBattleRushAttackJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    RUSH_ATTACK_CUTIN,
    RUSH_ATTACK_CUTIN_WAIT,
    RUSH_ATTACK_START,
    RUSH_ATTACK,
    RUSH_ATTACK_WAIT,
    RUSH_ATTACK_HIT,
    RUSH_ATTACK_RETRY,
    RUSH_ATTACK_HIT_WAIT,
    RUSH_ATTACK_HIT_INPUT_WAIT,
    RUSH_ATTACK_OUT,
    RUSH_ATTACK_OUT_WAIT,
    RUSH_ATTACK_FINISH,
    RUSH_ATTACK_FINISH_WAIT,
    RUSH_ATTACK_FINISH_2,
    RUSH_ATTACK_FINISH_2_WAIT,
    END,
    END_WAIT
};

/// Follows each successful normal attack: up to four tapped hits within one countdown, then a finishing blow
/// that always lands and deals the damage of them all.
class FlowBattleRushAttack : public BattleFlowBase<FlowBattleRushAttackJob> {
private:
    void FlowJob(JOBNO Jobno) override;
    void FlowUpdate() override;

    void Init();
    void ShowPrompts();
    void HidePrompts();
    void DrawPair();
    // Chooses the next job itself, as does WaitInStrike, so FlowJob returns straight after calling
    // it.
    void WaitInLeadIn();
    void WaitInStrike();
    void Hit();
    void Finish();
    void ShowDamage();

    engine::Ref<Cmn2DScript> m_RushTapText;
    engine::Ref<BattleTapTimer> m_RushTapTimer;
    engine::Ref<Cmn2DScript> m_RushCutin;
    std::array<engine::Ref<BattleTouchInputIcon>, 2> m_TouchInputIcon;
    engine::Ref<RushHit> m_RushHit;
    engine::Ref<RushBattleDamage> m_RushBattleDamage;

    // The lead-in and the strike drawn together. DrawPair replaces both.
    BattleMgr::RushPair m_TimelinePath;
    float m_RushTapTime = 0.0f;  ///< Seconds left of the countdown.
    // Set once the cut-in is over, and from then on FlowUpdate counts down.
    bool m_IsTimerCount = false;
    // Grows with each hit and reaches the enemy only in Finish.
    int m_RushTotalDamage = 0;
    // Kept from Finish until ShowDamage moves the gauge.
    BattleMgr::HpRateChange m_HpRate;
    bool m_IsPlayRushGuideVoice = false;
};
