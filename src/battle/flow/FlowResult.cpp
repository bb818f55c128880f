/*
 * Shows the result of the battle and waits for a tap. FillLines works out every score and the rank
 * before anything is visible, and the later jobs only reveal them: difficulty, time, damage, the
 * total counting up, then the rank. Each step waits for the one before it, and a defeat adds one
 * job that sets the hero's motion. m_TotalScore links the parts, as the lines add to it and the
 * count and the rank read it.
 */
#include "battle/flow/FlowResult.h"

#include "app/FadeMgr.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "battle/widgets/BattleResult.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/character/Player.h"
#include "presentation/character/TolvanModel.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/input/GameInput.h"

using Binder = FlowResultObjectBinder;

namespace {

constexpr float kPauseSeconds = 1.0f;
constexpr float kRankSeconds = 3.0f;
// Named because CountUp has to start, test and stop the same sound.
constexpr int kCountingSound = SoundNo::PLOX_SE_0042;

}  // namespace

void FlowResult::Reflect(engine::Type<FlowResult>& type) {
    type.Base<BattleFlowBase>();
    type.Field("COUNT_UP_ACT_TIME", &FlowResult::COUNT_UP_ACT_TIME);
    type.Field("LOSE_ROTATION", &FlowResult::LOSE_ROTATION);
}

void FlowResult::FlowStart() {
    const ObjectBinder& binder = *SceneObjectBinder();
    m_ResultEndTap = binder.Get<Cmn2DScript>(Binder::UI_RESULT_END_TAP);
    m_ResultRank = binder.Get<BattleResultRank>(Binder::UI_RESULT_RANK);
    m_ResultScore = binder.Get<BattleResultScore>(Binder::UI_RESULT_SCORE);
    m_ResultDamage = binder.Get<BattleResultScore>(Binder::UI_RESULT_DAMAGE);
    m_ResultTime = binder.Get<BattleResultScore>(Binder::UI_RESULT_TIME);
    m_ResultDifficult = binder.Get<BattleResultScore>(Binder::UI_RESULT_DIFFICULT);
}

void FlowResult::FlowJob(JOBNO Jobno) {
    using enum FlowResultJob;
    switch (Jobno) {
        case INIT:
            PlaceHero();
            AddUICamera(BattleStaging::Camera());
            return ChangeJob(LOAD);
        case LOAD: FillLines(); return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT: return ChangeJob(IN);
        // Both outcomes meet again in SCORE_DIFFICULT_IN; only a defeat goes through the motion
        // job first.
        case IN: Open(); return ChangeJob(m_BattleMgr->IsWin() ? SCORE_DIFFICULT_IN : IN_LOSE_MOTION);
        case IN_LOSE_MOTION:
            if (!IsPastFirstFrame()) return;
            if (Hero().Tolvan) Hero().Tolvan->PlayNormalMotion(TolvanModel::MotionType::Idle, 0.0f, true);
            return ChangeJob(SCORE_DIFFICULT_IN);

        case SCORE_DIFFICULT_IN:
            // The pause is not tested until the fade is over, since the fade test comes first.
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL) || !IsWaitTimer(kPauseSeconds)) return;
            Base2D::In2D(m_ResultDifficult);
            return ChangeJob(SCORE_TIME_IN);
        case SCORE_TIME_IN:
            if (!Base2D::IsInEnd2D(m_ResultDifficult)) return;
            Base2D::In2D(m_ResultTime);
            return ChangeJob(SCORE_DAMAGE_IN);
        case SCORE_DAMAGE_IN:
            if (!Base2D::IsInEnd2D(m_ResultTime)) return;
            Base2D::In2D(m_ResultDamage);
            return ChangeJob(SCORE_CHANGE);
        case SCORE_CHANGE:
            if (!Base2D::IsInEnd2D(m_ResultDamage)) return;
            if (m_ResultDifficult) m_ResultDifficult->CountEnd();
            if (m_ResultTime) m_ResultTime->CountEnd();
            BattleSound::PlaySE(SoundNo::PLOX_SE_0021);
            return ChangeJob(SCORE_IN);
        case SCORE_IN:
            if (!IsWaitTimer(kPauseSeconds)) return;
            Base2D::In2D(m_ResultScore);
            return ChangeJob(SCORE_COUNT_UP);
        case SCORE_COUNT_UP:
            // The order matters. A missing score line skips the count, which is why CountUp uses
            // m_ResultScore without a check, and CountUp does not run until the line has fully
            // entered.
            if (m_ResultScore && (!Base2D::IsInEnd2D(m_ResultScore) || CountUp())) return;
            return ChangeJob(RANK_IN);
        case RANK_IN:
            if (m_ResultScore && !m_ResultScore->IsCountEndEnd()) return;
            Base2D::In2D(m_ResultRank);
            return ChangeJob(END_TAP_IN);

        case END_TAP_IN:
            if (!IsWaitTimer(kRankSeconds)) return;
            Base2D::In2D(m_ResultEndTap);
            return ChangeJob(WAIT);
        case WAIT:
            // Only a tap leaves the screen; a flick in some direction is ignored.
            if (GameInput::I()->NowFlick() != GameInput::FlickDirection::TAP) return;
            BattleSound::PlaySE(SoundNo::PLOX_SE_0001);
            return ChangeJob(END);
        case END: RemoveUICamera(BattleStaging::Camera()); return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowResult::PlaceHero() {
    const auto row = Hero().GetCharParam();
    const engine::Vector3 winRotation(row.ResultRotX, row.ResultRotY, row.ResultRotZ);
    engine::SceneNode& hero = BattleStaging::RootOf(BattleMgr::kHero);
    hero.SetLocalPosition({row.ResultPosX, row.ResultPosY, row.ResultPosZ});
    // The position is the same for both outcomes. Only the rotation differs: from the character's
    // own row after a win, from one shared value after a defeat.
    hero.SetLocalEuler(m_BattleMgr->IsWin() ? winRotation : LOSE_ROTATION);
    BattleStaging::ShowModel(BattleMgr::kEnemy, false);
}

void FlowResult::FillLines() {
    // Shows a line's points and adds them to the total. Since the total only grows, FillLines must
    // run once; a second call would count the lines twice.
    const auto score = [this](BattleResultScore& line, int points) {
        line.SetScore(points);
        m_TotalScore += points;
    };
    if (m_ResultDifficult) {
        // A defeat replaces the battle's difficulty with kLostDifficult, both for what the line
        // shows and for its points.
        const int difficult = m_BattleMgr->IsWin() ? m_BattleMgr->Difficult() : BattleDefine::kLostDifficult;
        m_ResultDifficult->SetDifficult(difficult);
        score(*m_ResultDifficult, BattleMgr::GetResultDifficultScore(difficult));
    }
    if (m_ResultTime) {
        m_ResultTime->SetTime(m_BattleMgr->Timer());
        // The fraction is dropped after the multiplication, so parts of a second still earn
        // points.
        score(*m_ResultTime, static_cast<int>(m_BattleMgr->Timer() * BattleDefine::RESULT_TIME_SCORE));
    }
    if (m_ResultDamage) score(*m_ResultDamage, m_BattleMgr->TotalDamage());
    if (m_ResultScore) {
        // A total of 0 starts no count, and CountUp then goes straight to its final step. This has
        // to follow the three lines, because the target is the finished total.
        if (m_TotalScore > 0) m_LerpTime.Start(m_TotalScore, COUNT_UP_ACT_TIME, LERP_MOVE_TYPE::S_IN_F_OUT);
        m_ResultScore->SetScore(0);
    }
    // Needs the finished total too. Lines worth 300, 200 and 500 would be ranked as 1000, whether
    // or not a score line exists to show it.
    if (m_ResultRank) m_ResultRank->SetRank(BattleMgr::GetBattleRank(m_TotalScore));
}

void FlowResult::Open() {
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, 0.2f);
    BattleStaging::Start(BattleMgr::TIMELINE_NO::RESULT);
    MasterCameraManager::I()->SetActive(false);
    BattleSound::Manager().PlayBGM(SoundNo::PLOX_BGM_0002);
}

bool FlowResult::CountUp() {
    QelEngineBase::SoundManager& sound = BattleSound::Manager();
    if (m_LerpTime.IsActive()) {
        // Started only when it is not already playing, or each frame of the count would start it
        // again.
        if (!sound.IsPlayingSE(kCountingSound)) sound.PlaySE(kCountingSound, true);
        m_LerpTime.Update();
        m_ResultScore->SetScore(m_LerpTime.Value());
        return true;
    }
    // Reached on the first call that finds the count over. It returns false, so the job moves on
    // and these closing steps happen once.
    sound.StopSE(kCountingSound);
    sound.PlaySE(SoundNo::PLOX_SE_0028);
    // Sets the exact total, whatever value the count showed last.
    m_ResultScore->SetScore(m_TotalScore);
    m_ResultScore->CountEnd();
    return false;
}
