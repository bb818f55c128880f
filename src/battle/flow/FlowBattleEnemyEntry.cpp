/*
 * Starts the enemy's entry sequence under a banner, then captures the staging camera's picture and
 * fades it out over the next sequence, which hides the cut between the two. The jobs run from INIT
 * to UPDATE and on through the fade jobs to END_WAIT, where the master flow may unload the scene.
 * The interface camera is stacked in StartEntry and has to be off the staging camera again before
 * that.
 */
#include "battle/flow/FlowBattleEnemyEntry.h"

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "presentation/camera/MasterCameraManager.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/overlays/Common2DMgr.h"

namespace {

// The least time the banner stands, as UPDATE also waits for any running fade.
constexpr float kBannerSeconds = 3.0f;
constexpr float kCrossFadeSeconds = 0.2f;

}  // namespace

void FlowBattleEnemyEntry::FlowStart() {
    m_Entry = SceneObjectBinder()->Get<Cmn2DScript>(FlowBattleEnemyEntryObjectBinder::ENTRY);
}

void FlowBattleEnemyEntry::FlowJob(JOBNO Jobno) {
    using enum FlowBattleEnemyEntryJob;
    const auto overlays = GameArchive::I()->Common2DMgr();
    switch (Jobno) {
        case INIT: StartEntry(); return ChangeJob(UPDATE);
        case LOAD: return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT: return ChangeJob(UPDATE);
        case UPDATE:
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL) || !IsWaitTimer(kBannerSeconds)) return;
            Base2D::Out2D(m_Entry);
            return ChangeJob(FADE_START);
        case FADE_START:
            // The banner has to be gone before the picture is taken, or it would be part of the
            // cross-fade.
            if (!Base2D::IsProdEnd2D(m_Entry)) return;
            overlays->CameraFade()->SetScreen(BattleStaging::Camera());
            return ChangeJob(FADE);
        case FADE:
            if (!overlays->CameraFade()->IsReady()) return;
            // The captured picture is put up first and gets a frame of its own in FADE_WAIT before
            // it starts to fade.
            overlays->CameraFade()->View(0.0f);
            return ChangeJob(FADE_WAIT);
        case FADE_WAIT:
            if (!IsPastFirstFrame()) return;
            overlays->CameraFade()->FadeStart(kCrossFadeSeconds);
            // Started beneath the captured picture, so the change of sequence is not seen.
            BattleStaging::Start(BattleMgr::TIMELINE_NO::BATTLE_TOLVAN_SELECT);
            return ChangeJob(END);
        case END:
            // On the job's first run the timer is still zero, so the fade's end is not asked for
            // until the next one.
            if (!IsPastFirstFrame() || !Base2D::IsProdEnd2D(overlays->CameraFade())) return;
            Base2D::In2D(overlays->CockpitLoading());
            // This comes before END_WAIT, since the master unloads the scene with this camera in
            // it from then on.
            RemoveUICamera(BattleStaging::Camera());
            return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowBattleEnemyEntry::StartEntry() {
    BattleStaging::Start(BattleMgr::TIMELINE_NO::BATTLE_ENEMY_ENTRY);
    AddUICamera(BattleStaging::Camera());
    MasterCameraManager::I()->SetActive(false);
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, 1.0f);
    Base2D::Out2D(GameArchive::I()->Common2DMgr()->CockpitLoading());
    Base2D::In2D(m_Entry);
    BattleSound::PlaySE(SoundNo::PLOX_SE_0015);
    BattleSound::Say(SoundNo::PLOX_VOICE_0044);
}
