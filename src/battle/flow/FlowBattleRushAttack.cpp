/*
 * Runs the rush attack: a cut-in, a countdown, a loop of tapped strikes, and a finisher.
 * FlowUpdate runs the countdown on its own while FlowJob moves through the jobs, and the two meet
 * in m_RushTapTime, which WaitInLeadIn and WaitInStrike test to end the loop. Hit adds each
 * strike's damage to a running total, and the enemy loses it all in one go in Finish. ShowDamage
 * then displays the total.
 */
#include "battle/flow/FlowBattleRushAttack.h"

#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "battle/widgets/BattleDamage.h"
#include "battle/widgets/BattleGauge.h"
#include "battle/widgets/BattleTimer.h"
#include "battle/widgets/BattleTouchInput.h"
#include "presentation/character/Player.h"
#include "staging/sequencer/TimelineMain.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/input/GameInput.h"

using Binder = FlowBattleRushAttackObjectBinder;

namespace {

constexpr float kCutinSeconds = 2.0f;
/// For this long into a lead-in, taps are not looked at.
constexpr float kDeafSeconds = 0.1f;
constexpr float kPauseBeforeFinish = 0.1f;
// The finisher is always worked out as the hit after the last possible one. With a maximum of four
// it is hit 5, even if the player landed only one.
constexpr int kFinisherHit = BattleDefine::RUSH_ATTACK_MAX_NUM + 1;

bool IsTapped() {
    return GameInput::I()->NowFlick() == GameInput::FlickDirection::TAP;
}

}  // namespace

void FlowBattleRushAttack::FlowUpdate() {
    // RUSH_ATTACK_START sets the flag and no job clears it, so the time also runs during strikes
    // and goes on below zero. That is why the tests compare with zero by range and not for
    // equality.
    if (!m_IsTimerCount) return;
    m_RushTapTime -= QelEngineBase::QelTimer::GetDeltaTime();
    if (m_RushTapTimer) m_RushTapTimer->SetTime(m_RushTapTime);
}

void FlowBattleRushAttack::FlowJob(JOBNO Jobno) {
    using enum FlowBattleRushAttackJob;
    switch (Jobno) {
        case INIT: Init(); return ChangeJob(RUSH_ATTACK_CUTIN);
        case LOAD: return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT: return ChangeJob(RUSH_ATTACK_CUTIN);

        case RUSH_ATTACK_CUTIN:
            Base2D::In2D(m_RushCutin);
            BattleSound::PlaySE(SoundNo::PLOX_SE_0020);
            BattleSound::SayOneOf({SoundNo::PLOX_VOICE_0022, SoundNo::PLOX_VOICE_0053});
            return ChangeJob(RUSH_ATTACK_CUTIN_WAIT);
        case RUSH_ATTACK_CUTIN_WAIT:
            if (!IsWaitTimer(kCutinSeconds)) return;
            Base2D::Out2D(m_RushCutin);
            return ChangeJob(RUSH_ATTACK_START);
        case RUSH_ATTACK_START:
            // Gives the timer its full time before it appears, so it does not come in with an old
            // value.
            if (m_RushTapTimer) m_RushTapTimer->SetTime(m_RushTapTime);
            m_IsTimerCount = true;
            Base2D::In2D(m_RushTapTimer);
            return ChangeJob(RUSH_ATTACK);

        // Also entered again whenever a strike plays out without a tap, and each time it draws a
        // new pair and plays a full lead-in.
        case RUSH_ATTACK:
            ShowPrompts();
            BattleStaging::ArmHero();
            DrawPair();
            BattleStaging::Start(m_TimelinePath.leadIn);
            return ChangeJob(RUSH_ATTACK_WAIT);
        case RUSH_ATTACK_WAIT: return WaitInLeadIn();
        case RUSH_ATTACK_HIT: Hit(); return ChangeJob(RUSH_ATTACK_RETRY);
        case RUSH_ATTACK_RETRY:
            // Taps are not looked at during this pause, so the tap that caused the hit cannot also
            // cause the next one.
            if (!IsWaitTimer(BattleDefine::RUSH_ATTACK_INPUT_RESTART_TIME)) return;
            // With a maximum of four, the fourth hit leads straight to the finish, while after the
            // third the prompts come back.
            if (m_BattleMgr->RushAttackHitCount() >= BattleDefine::RUSH_ATTACK_MAX_NUM) {
                return ChangeJob(RUSH_ATTACK_OUT);
            }
            return ChangeJob(RUSH_ATTACK_HIT_WAIT);
        case RUSH_ATTACK_HIT_WAIT: ShowPrompts(); return ChangeJob(RUSH_ATTACK_HIT_INPUT_WAIT);
        case RUSH_ATTACK_HIT_INPUT_WAIT: return WaitInStrike();

        case RUSH_ATTACK_OUT: Base2D::Out2D(m_RushHit); return ChangeJob(RUSH_ATTACK_OUT_WAIT);
        case RUSH_ATTACK_OUT_WAIT:
            if (!IsWaitTimer(kPauseBeforeFinish)) return;
            Base2D::Out2D(m_RushTapTimer);
            return ChangeJob(RUSH_ATTACK_FINISH);
        case RUSH_ATTACK_FINISH: Finish(); return ChangeJob(RUSH_ATTACK_FINISH_WAIT);
        case RUSH_ATTACK_FINISH_WAIT:
            if (!BattleStaging::HasEnded(JobTimer())) return;
            return ChangeJob(RUSH_ATTACK_FINISH_2);
        case RUSH_ATTACK_FINISH_2: ShowDamage(); return ChangeJob(RUSH_ATTACK_FINISH_2_WAIT);
        case RUSH_ATTACK_FINISH_2_WAIT:
            if (!BattleStaging::HasEnded(JobTimer())) return;
            return ChangeJob(END);
        case END:
            RemoveUICamera(BattleStaging::Camera());
            // Counted at the end, so during the first rush WaitInLeadIn still reads a count below
            // 1 and picks the first-time guide voice.
            m_BattleMgr->AddRushAttackPlayCount();
            return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowBattleRushAttack::Init() {
    AddUICamera(BattleStaging::Camera());
    const ObjectBinder& binder = *SceneObjectBinder();
    m_RushTapText = TakeWidget<Cmn2DScript>(binder, Binder::RUSH_TAP_TEXT);
    m_RushTapTimer = TakeWidget<BattleTapTimer>(binder, Binder::RUSH_TAP_TIMER);
    m_RushCutin = TakeWidget<Cmn2DScript>(binder, Binder::RUSH_CUT_IN);
    m_TouchInputIcon = {TakeWidget<BattleTouchInputIcon>(binder, Binder::TOUCH_INPUT_ICON_00),
                        TakeWidget<BattleTouchInputIcon>(binder, Binder::TOUCH_INPUT_ICON_01)};
    m_RushBattleDamage = TakeWidget<RushBattleDamage>(binder, Binder::DAMAGE);
    m_RushHit = TakeWidget<RushHit>(binder, Binder::HIT);
    m_BattleMgr->ResetRushAttack();
    // Only sets the length. The countdown does not move until RUSH_ATTACK_START, so the cut-in
    // costs the player no time.
    m_RushTapTime = m_BattleMgr->GetRushBonusTime();
}

void FlowBattleRushAttack::ShowPrompts() {
    Base2D::In2D(m_RushTapText);
    for (const auto& icon : m_TouchInputIcon) Base2D::In2D(icon);
}

void FlowBattleRushAttack::HidePrompts() {
    Base2D::Out2D(m_RushTapText);
    for (const auto& icon : m_TouchInputIcon) Base2D::Out2D(icon);
}

void FlowBattleRushAttack::DrawPair() {
    m_TimelinePath = m_BattleMgr->GetRandomRushTimelinePath(Hero().WeaponType());
}

void FlowBattleRushAttack::WaitInLeadIn() {
    // The guide is spoken once per rush, and only before the first hit. The flag is needed because
    // this runs on each pass.
    if (!m_IsPlayRushGuideVoice && IsPastFirstFrame() && m_BattleMgr->RushAttackHitCount() < 1) {
        const bool isFirst = m_BattleMgr->RushAttackPlayCount() < 1;
        BattleSound::Say(isFirst ? SoundNo::PLOX_VOICE_0054 : SoundNo::PLOX_VOICE_0006);
        m_IsPlayRushGuideVoice = true;
    }
    // Holds back the time-out as well as taps, so a countdown that ends in this stretch is acted
    // on when it is over.
    if (!IsWaitTimer(kDeafSeconds)) return;
    if (IsWaitTimer(BattleDefine::RUSH_ATTACK_SLOW_START_TIME)) BattleStaging::SlowDown();
    // A tap wins over the time-out here: with -0.01 seconds left and a tap in the same pass, the
    // flow still goes to RUSH_ATTACK_HIT.
    if (!IsTapped() && m_RushTapTime > 0.0f) return;

    // Must come before the job changes, or the strike or the finisher would play in slow motion.
    BattleStaging::ResumeSpeed();
    HidePrompts();
    ChangeJob(IsTapped() ? JOBNO::RUSH_ATTACK_HIT : JOBNO::RUSH_ATTACK_OUT);
}

// A tap while the last strike still plays chains the next one, without a lead-in.
void FlowBattleRushAttack::WaitInStrike() {
    // The time-out is tested first here, the other way round from the lead-in, so a tap in the
    // pass that finds no time left is lost.
    if (m_RushTapTime <= 0.0f) {
        HidePrompts();
        ChangeJob(JOBNO::RUSH_ATTACK_OUT);
    } else if (IsTapped()) {
        HidePrompts();
        Base2D::Out2D(m_RushHit);
        // Only the strike of the new pair gets played, because this path goes straight to Hit.
        DrawPair();
        ChangeJob(JOBNO::RUSH_ATTACK_HIT);
    } else if (BattleStaging::Sequencer().IsLastFrame()) {
        // The prompts are left up, as RUSH_ATTACK brings them in again right away.
        Base2D::Out2D(m_RushHit);
        ChangeJob(JOBNO::RUSH_ATTACK);
    }
}

void FlowBattleRushAttack::Hit() {
    BattleSound::PlaySE(SoundNo::PLOX_SE_0018);
    BattleStaging::Start(m_TimelinePath.strike);
    m_BattleMgr->AddRushAttackHitCount();
    // Read after the count has gone up, so the first strike is hit 1 for both the damage and the
    // display.
    const int hit = m_BattleMgr->RushAttackHitCount();
    m_RushTotalDamage += m_BattleMgr->CalcRushDamage(hit, BattleMgr::kHero).damage;
    Base2D::In2D(m_RushHit);
    if (m_RushHit) m_RushHit->SetView(hit);
}

void FlowBattleRushAttack::Finish() {
    BattleStaging::ArmHero();
    BattleStaging::Start(m_BattleMgr->GetRushFinishTimelinePath(Hero().WeaponType()));
    BattleSound::PlaySE(SoundNo::PLOX_SE_0041);
    m_RushTotalDamage += m_BattleMgr->CalcRushDamage(kFinisherHit, BattleMgr::kHero).damage;
    // The first time the rush touches the enemy's health. Without a single tap the total is the
    // finisher's damage alone.
    m_HpRate = m_BattleMgr->DamageEnemy(m_RushTotalDamage);
}

void FlowBattleRushAttack::ShowDamage() {
    BattleStaging::Start(BattleMgr::TIMELINE_NO::BATTLE_HIT);
    // Moves the gauge from the rate before the whole rush to the rate after it, in one step.
    if (BattleHpGauge()) BattleHpGauge()->SetHpGauge(m_HpRate.after, m_HpRate.before);
    Base2D::In2D(m_RushBattleDamage);
    if (m_RushBattleDamage) m_RushBattleDamage->SetDamage(m_RushTotalDamage);
    BattleSound::PlaySE(SoundNo::PLOX_SE_0022);
}
