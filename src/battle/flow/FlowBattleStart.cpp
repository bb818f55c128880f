/*
 * Opens the battle in three stages: load the hero's assets, present the hero with any bonus, then
 * call the fight. FlowJob walks through the jobs and stays in one by returning before ChangeJob.
 * Load starts the work that IsLoadEnd polls, and nothing is revealed until that returns true. The
 * presentation may skip the bonus jobs, and both routes meet again in BATTLE_START.
 */
#include "battle/flow/FlowBattleStart.h"

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "battle/widgets/BattleBonus.h"
#include "cards/database/CardListDBMgr.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/character/Player.h"
#include "staging/sequencer/TimelineMain.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/overlays/Common2DMgr.h"

using BattleStaging::Sequencer;
using Binder = FlowBattleStartObjectBinder;

namespace {

constexpr float kFadeSeconds = 0.3f;
// How long the name plate stays. A hero with voices of its own needs the time to speak.
constexpr float kNameSeconds = 3.0f;
constexpr float kSpeakingNameSeconds = 5.0f;

}  // namespace

// Hands over the lookup function, not a path, because HeroVideo calls it again with another hero
// when the first video fails.
FlowBattleStart::FlowBattleStart() : m_SpAttackVideo(CardListDBMgr::GetSpAttackVideoPath) {}

void FlowBattleStart::FlowJob(JOBNO Jobno) {
    using enum FlowBattleStartJob;
    switch (Jobno) {
        case INIT: Init(); return ChangeJob(LOAD);
        case LOAD: Load(); return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT:
            // More than a query: through UpdateLoad, this call can also start the load of the
            // fallback video, so it has to be repeated until it returns true.
            if (!IsLoadEnd()) return;
            return ChangeJob(SCAN_APPEAR_START);

        case SCAN_APPEAR_START: StartAppearance(); return ChangeJob(SCAN_APPEAR_FADE_WAIT);
        case SCAN_APPEAR_FADE_WAIT:
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
            Base2D::In2D(m_BattleTolvanName);
            return ChangeJob(SCAN_APPEAR_NAME_DISP_WAIT);
        case SCAN_APPEAR_NAME_DISP_WAIT:
            if (!Base2D::IsInEnd2D(m_BattleTolvanName)) return;
            if (!IsWaitTimer(m_IsNewTolvan ? kSpeakingNameSeconds : kNameSeconds)) return;
            Base2D::Out2D(m_BattleTolvanName);
            // PrepareBonus fills the widget before it is shown, and its result picks the route.
            // Without a bonus the two bonus jobs are skipped.
            return ChangeJob(PrepareBonus() ? SCAN_APPEAR_BONUS : BATTLE_START);
        case SCAN_APPEAR_BONUS:
            if (!Base2D::IsProdEnd2D(m_BattleTolvanName)) return;
            Base2D::In2D(m_BattleBonus);
            BattleSound::PlaySE(SoundNo::PLOX_SE_0018);
            BattleSound::Say(SoundNo::PLOX_VOICE_0026);
            return ChangeJob(SCAN_APPEAR_BONUS_WAIT);
        case SCAN_APPEAR_BONUS_WAIT:
            // The bonus stays until the appearance timeline reaches its last frame, so that
            // timeline sets the time and not a constant.
            if (!Sequencer().IsLastFrame()) return;
            Base2D::Out2D(m_BattleBonus);
            return ChangeJob(BATTLE_START);

        case BATTLE_START:
            // Reached with or without the bonus, so both widgets are tested before the fight takes
            // over the screen.
            if (!Base2D::IsProdEnd2D(m_BattleTolvanName) || !Base2D::IsProdEnd2D(m_BattleBonus)) return;
            StartFight();
            return ChangeJob(BATTLE_START_WAIT);
        case BATTLE_START_WAIT:
            if (!BattleStaging::HasEnded(JobTimer()) || !IsFightCalled()) return;
            Base2D::Out2D(m_BattleStart);
            return ChangeJob(BATTLE_START_OUT_WAIT);
        case BATTLE_START_OUT_WAIT:
            if (!Base2D::IsProdEnd2D(m_BattleStart)) return;
            return ChangeJob(END);
        case END: RemoveUICamera(BattleStaging::Camera()); return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowBattleStart::Init() {
    const auto binder = SceneObjectBinder();
    m_BattleStart = binder->Get<Cmn2DScript>(Binder::BATTLE_START);
    m_BattleBonus = binder->Get<BattleBonus>(Binder::BATTLE_BONUS);
    m_BattleTolvanName = binder->Get<Cmn2DScript>(Binder::TOLVAN_NAME);
    BattleSound::Manager().PlayBGM(SoundNo::PLOX_BGM_0003);
}

void FlowBattleStart::Load() {
    const Player& hero = Hero();
    BattleStaging::ArmHero();
    // The enemy stays hidden through the whole presentation; StartFight shows it.
    BattleStaging::ShowModel(BattleMgr::kEnemy, false);
    if (m_BattleTolvanName) m_BattleTolvanName->ChangeTexture_CharNo(hero.CharNo);
    m_SpAttackVideo.Load(hero.CharNo);
    BattleStaging::Preload(m_BattleMgr->WeaponTimelinePaths(hero.WeaponType()));
}

bool FlowBattleStart::IsLoadEnd() {
    // The tests stop at the first false one, so the video is polled last, and a switch to the
    // fallback waits until the other assets are ready.
    return IsPastFirstFrame() && Base2D::IsLoadEndTex(m_BattleTolvanName) && Sequencer().IsPlayDataLoaded() &&
           m_SpAttackVideo.UpdateLoad();
}

void FlowBattleStart::StartAppearance() {
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, kFadeSeconds);
    Base2D::Out2D(GameArchive::I()->Common2DMgr()->CockpitLoading());
    BattleStaging::Start(BattleMgr::TIMELINE_NO::BATTLE_APPEAR);
    AddUICamera(BattleStaging::Camera());
    MasterCameraManager::I()->SetActive(false);
    m_IsNewTolvan = Hero().IsUniqueVoice;
    // A hero without voices of its own gets this shared line, and later the shorter time for its
    // name plate.
    if (!m_IsNewTolvan) BattleSound::Say(SoundNo::PLOX_VOICE_0048);
}

bool FlowBattleStart::PrepareBonus() {
    int collectionStep = 0;
    m_BattleMgr->GetCardCollectionBonus(&collectionStep);
    const bool isHenshin = m_BattleMgr->IsCardScanBonus();
    // Either bonus is enough. A scan bonus with step 0 still returns true and passes 0 to the
    // widget; with neither, the widget is left untouched.
    if (!isHenshin && collectionStep == 0) return false;
    if (m_BattleBonus) m_BattleBonus->SetBonus(collectionStep, isHenshin);
    // True even without a widget, so the bonus sound and voice still play.
    return true;
}

void FlowBattleStart::StartFight() {
    BattleStaging::ArmHero();
    BattleStaging::ShowModel(BattleMgr::kEnemy, true);
    BattleStaging::Start(BattleMgr::TIMELINE_NO::BATTLE_START);
    Base2D::In2D(m_BattleStart);
    // Clears whatever is still being said, so that the two queued calls begin with the fight.
    // IsFightCalled then waits for both.
    BattleSound::Manager().StopVoice();
    BattleSound::Manager().PlayVoiceEnqueue(SoundNo::PLOX_VOICE_0003);
    BattleSound::Manager().PlayVoiceEnqueue(SoundNo::PLOX_VOICE_0049);
}

// No voice plays for one frame between the two, so the queue counts too.
bool FlowBattleStart::IsFightCalled() const {
    return !BattleSound::Manager().IsPlayingVoice() && BattleSound::Manager().PlayVoiceList().empty();
}
