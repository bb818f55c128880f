/*
 * Plays the end of a battle as a job machine. Init poses the hero and hides the enemy, then the
 * outcome held by BattleMgr picks a win or a lose branch, each of which shows its own cut-in
 * through Present. The branches join in BATTLE_END_VIEW_WAIT, which fades the screen out, and END
 * lets go of the UI camera once no fade is running.
 */
#include "battle/flow/FlowBattleResult.h"

#include "app/FadeMgr.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/character/Player.h"
#include "presentation/character/TolvanModel.h"
#include "staging/sequencer/TimelineMain.h"
#include "ui2d/display/Cmn2DScript.h"

using Binder = FlowBattleResultObjectBinder;
using TIMELINE_NO = BattleMgr::TIMELINE_NO;

namespace {

// The shortest time a cut-in stays up. A win may hold it longer.
constexpr float kCutinSeconds = 6.0f;
constexpr float kLastLookSeconds = 0.8f;
// Music volume while the effect and the voice are heard. This flow does not raise it again.
constexpr float kMusicUnderFanfare = 0.1f;

}  // namespace

void FlowBattleResult::FlowJob(JOBNO Jobno) {
    using enum FlowBattleResultJob;
    switch (Jobno) {
        case INIT: Init(); return ChangeJob(LOAD);
        case LOAD: return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT: return ChangeJob(BATTLE_END_CHECK);
        case BATTLE_END_CHECK: return ChangeJob(m_BattleMgr->IsWin() ? BATTLE_END_WIN : BATTLE_END_LOSE);

        case BATTLE_END_WIN:
            // Runs before the main camera is switched off, so the win sequence has already been
            // started by then.
            Present(m_BattleEndCutinWin, TIMELINE_NO::BATTLE_WIN, SoundNo::PLOX_SE_0031,
                    SoundNo::PLOX_VOICE_0009);
            MasterCameraManager::I()->SetActive(false);
            return ChangeJob(BATTLE_END_WIN_MOTION);
        case BATTLE_END_WIN_MOTION:
            if (!IsPastFirstFrame()) return;
            // A hero without a Tolvan skips the motion, and the flow goes on as usual.
            if (Hero().Tolvan) Hero().Tolvan->PlayNormalMotion(TolvanModel::MotionType::Win, 0.0f, false);
            return ChangeJob(BATTLE_END_WIN_IN_WAIT);
        case BATTLE_END_WIN_IN_WAIT:
            // Both conditions must hold. If the sequence reaches its last frame after 4 seconds,
            // the cut-in still stays for 6, and if it needs 8, the cut-in stays for 8.
            if (!IsWaitTimer(kCutinSeconds) || !BattleStaging::Sequencer().IsLastFrame()) return;
            return ChangeJob(BATTLE_END_WIN_WAIT);
        case BATTLE_END_WIN_WAIT:
            Base2D::Out2D(m_BattleEndCutinWin);
            return ChangeJob(BATTLE_END_WIN_OUT_WAIT);
        case BATTLE_END_WIN_OUT_WAIT:
            if (!Base2D::IsProdEnd2D(m_BattleEndCutinWin)) return;
            return ChangeJob(BATTLE_END_VIEW_WAIT);

        case BATTLE_END_LOSE:
            Present(m_BattleEndCutinLose, TIMELINE_NO::BATTLE_LOSE, SoundNo::PLOX_SE_0032,
                    SoundNo::PLOX_VOICE_0010);
            return ChangeJob(BATTLE_END_LOSE_IN_WAIT);
        case BATTLE_END_LOSE_IN_WAIT:
            // Unlike a win, a defeat goes by time alone and does not wait for the sequence.
            if (!IsWaitTimer(kCutinSeconds)) return;
            return ChangeJob(BATTLE_END_LOSE_WAIT);
        case BATTLE_END_LOSE_WAIT:
            Base2D::Out2D(m_BattleEndCutinLose);
            return ChangeJob(BATTLE_END_LOSE_OUT_WAIT);
        case BATTLE_END_LOSE_OUT_WAIT:
            if (!Base2D::IsProdEnd2D(m_BattleEndCutinLose)) return;
            return ChangeJob(BATTLE_END_VIEW_WAIT);

        case BATTLE_END_VIEW_WAIT:
            // Leaves the scene in view for a moment after the cut-in has gone.
            if (!IsWaitTimer(kLastLookSeconds)) return;
            FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, 0.5f, FadeMgr::TYPE::_NORMAL);
            return ChangeJob(END);
        case END:
            // Waits for fades of every priority, not just the _TOP one started above, so the
            // camera goes only when the screen has settled.
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
            RemoveUICamera(BattleStaging::Camera());
            return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowBattleResult::Init() {
    m_BattleEndCutinWin = SceneObjectBinder()->Get<Cmn2DScript>(Binder::BATTLE_END_CUTIN_WIN);
    m_BattleEndCutinLose = SceneObjectBinder()->Get<Cmn2DScript>(Binder::BATTLE_END_CUTIN_LOSE);

    const auto row = Hero().GetCharParam();
    engine::SceneNode& hero = BattleStaging::RootOf(BattleMgr::kHero);
    hero.SetLocalPosition({row.EndPosX, row.EndPosY, row.EndPosZ});
    // The position is set for both outcomes, but the end rotation only for a win. In defeat the
    // hero keeps the rotation it had.
    if (m_BattleMgr->IsWin()) hero.SetLocalEuler({row.EndRotX, row.EndRotY, row.EndRotZ});
    BattleStaging::ShowModel(BattleMgr::kEnemy, false);
    AddUICamera(BattleStaging::Camera());
}

// The opening that both outcomes share. The fade-in uses the same _TOP priority as the closing
// fade-out.
void FlowBattleResult::Present(Cmn2DScript* cutin, TIMELINE_NO sequence, int effect, int voice) {
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, 0.2f);
    Base2D::In2D(cutin);
    BattleStaging::Start(sequence);
    BattleSound::Manager().SetVolumeBGM(kMusicUnderFanfare);
    BattleSound::PlaySE(effect);
    BattleSound::Say(voice);
}
