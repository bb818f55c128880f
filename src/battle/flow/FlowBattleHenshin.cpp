/*
 * Loads and plays the hero's transformation video with the stage hidden and the music turned down,
 * then restarts the music and puts the stage back behind a cover. The loading overlay is up again
 * before the video stops, so the next sub-flow starts from a covered screen. The interface camera
 * added in FlowStart and the music volume saved in StartVideo are both given back before END_WAIT.
 */
#include "battle/flow/FlowBattleHenshin.h"

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/render/Volume.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/character/Player.h"
#include "sound/video/QelVideoMgr.h"
#include "ui2d/overlays/Common2DMgr.h"

namespace {

constexpr float kFadeSeconds = 0.1f;
/// The share of its volume that the music keeps under the video.
constexpr float kMusicUnderVideo = 0.01f;

}  // namespace

FlowBattleHenshin::FlowBattleHenshin() : m_Video(CardListDBMgr::GetHenshinVideoPath) {}

void FlowBattleHenshin::FlowStart() {
    AddUICamera(MasterCameraManager::I()->GetCamera());
}

void FlowBattleHenshin::FlowJob(JOBNO Jobno) {
    using enum FlowBattleHenshinJob;
    switch (Jobno) {
        case INIT:
            // The sequence left by the hero choice ends here, and the view goes from the staging
            // camera to the master camera, which carries this scene's interface.
            BattleStaging::Stop();
            MasterCameraManager::I()->SetActive(true);
            if (const auto volume = m_BattleMgr->Stage().GlobalVolume()) volume->SetWeight(0.0f);
            return ChangeJob(LOAD);
        case LOAD: m_Video.Load(Hero().CharNo); return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT:
            if (!m_Video.UpdateLoad()) return;
            return ChangeJob(START);
        case START: StartVideo(); return ChangeJob(LOOP);
        case LOOP:
            if (QelVideoMgr::I()->IsPlaying()) return;
            FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeSeconds, FadeMgr::TYPE::_NORMAL);
            RestartMusic();
            return ChangeJob(END);
        case END:
            // The stage comes back and the video stops only after the fade has covered the
            // picture.
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
            Base2D::In2D(GameArchive::I()->Common2DMgr()->CockpitLoading());
            QelVideoMgr::I()->Stop();
            // This also sets the volume's weight back to 1, which INIT had put to 0.
            BattleStaging::ShowWholeStage(true);
            RemoveUICamera(MasterCameraManager::I()->GetCamera());
            return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowBattleHenshin::StartVideo() {
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, kFadeSeconds);
    Base2D::Out2D(GameArchive::I()->Common2DMgr()->CockpitLoading());
    HeroVideo::Play();
    BattleStaging::ShowWholeStage(false);
    // The volume is read before it is lowered. Read afterwards, it would bring the music back at a
    // hundredth: from 0.8, the video gets 0.008, and RestartMusic has to return to 0.8.
    m_BGM_Volume = BattleSound::Manager().GetVolumeBGM();
    BattleSound::Manager().SetVolumeBGM(m_BGM_Volume * kMusicUnderVideo);
}

void FlowBattleHenshin::RestartMusic() {
    // Set before the track starts again, so that it begins at its full volume.
    BattleSound::Manager().SetVolumeBGM(m_BGM_Volume);
    BattleSound::Manager().StopBGM();
    BattleSound::Manager().PlayBGM(SoundNo::PLOX_BGM_0003);
}
