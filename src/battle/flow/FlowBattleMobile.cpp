/*
 * Drives a whole battle from loading to the return to the card binder, one job at a time. Each
 * stage of the fight is a scene of its own, loaded on top of this one and run through the same
 * four jobs: load, wait for the load, wait for its end, wait for the unload. JobAfter and the
 * check jobs then pick the next stage from what the sub-flow left in the battle state. The fight
 * loops between normal and rush attacks until the enemy is down or time is up.
 */
#include "battle/flow/FlowBattleMobile.h"

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "battle/widgets/BattleGauge.h"
#include "battle/widgets/BattleTimer.h"
#include "cards/database/CardListDBMgr.h"
#include "core/QelMath.h"
#include "core/flow/FlowController.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/character/Player.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/overlays/Common2DMgr.h"

using BattleStaging::Sequencer;
using Binder = FlowBattleMobileObjectBinder;

namespace {

constexpr float kTimeUpSeconds = 3.0f;
constexpr float kEndFadeSeconds = 0.5f;

// Each sub-flow's four jobs have to follow one another in this order in the job enumeration,
// because the phase is worked out as the distance from the first of them.
enum SubFlowPhase { kLoad, kLoadWait, kWait, kEnd };

struct SubFlowRow {
    const ASSET_PATH* scene;
    FlowBattleMobileJob firstJob;
};

/// In the order of SUB_FLOW.
constexpr SubFlowRow _SubFlowList[FlowBattleMobile::SUB_FLOW_NUM] = {
    {&ADDITIVE_FLOW::SCENE_BATTLE_ENEMY_ENTRY, FlowBattleMobileJob::ENEMY_ENTRY_LOAD},
    {&ADDITIVE_FLOW::SCENE_BATTLE_CARD_SCAN, FlowBattleMobileJob::SCAN_LOAD},
    {&ADDITIVE_FLOW::SCENE_BATTLE_HENSHIN, FlowBattleMobileJob::BATTLE_HENSHIN_LOAD},
    {&ADDITIVE_FLOW::SCENE_BATTLE_START, FlowBattleMobileJob::BATTLE_START_LOAD},
    {&ADDITIVE_FLOW::SCENE_BATTLE_NORMAL_ATTACK, FlowBattleMobileJob::NORMAL_ATTACK_LOAD},
    {&ADDITIVE_FLOW::SCENE_BATTLE_RUSH_ATTACK, FlowBattleMobileJob::RUSH_ATTACK_LOAD},
    {&ADDITIVE_FLOW::SCENE_BATTLE_SP_ATTACK, FlowBattleMobileJob::SP_ATTACK_LOAD},
    {&ADDITIVE_FLOW::SCENE_BATTLE_RESULT, FlowBattleMobileJob::BATTLE_RESULT_LOAD},
    {&ADDITIVE_FLOW::SCENE_RESULT, FlowBattleMobileJob::RESULT_LOAD},
};

}  // namespace

void FlowBattleMobile::FlowAwake() {
    m_Binder = SceneObjectBinder<Binder>();
    m_BattleMgr = &GameArchive::I()->BattleMgr();
    MasterCameraManager::I()->SetActive(true);
}

void FlowBattleMobile::FlowUpdate() {
    // The display follows the battle's clock, which keeps the time.
    if (m_BattleTimer) m_BattleTimer->SetTime(m_BattleMgr->Timer());
}

void FlowBattleMobile::FlowJob(JOBNO Jobno) {
    using enum FlowBattleMobileJob;
    switch (Jobno) {
        case INIT: Init(); return ChangeJob(LOAD);
        case LOAD:
            // Load takes the staging camera and queues sequences, and both need the sequencer to
            // be there.
            if (!Sequencer().IsLoaded()) return;
            Load();
            return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT:
            if (!Sequencer().IsPlayDataLoaded() || !m_BattleMgr->IsLoadEndAll()) return;
            // Each sub-scene becomes the active one as it comes in, but the light must stay the stage's.
            FlowController::I()->SetLoadAdditiveSceneEndAction(
                [](const ASSET_PATH&) { GameArchive::I()->BattleMgr().Stage().SetActiveScene(); });
            // The enemy gets its mission values after everything has loaded and before the first
            // sub-scene comes in.
            ApplyMission();
            return ChangeJob(ENEMY_ENTRY_LOAD);

        case PLAYER_LOAD: LoadHero(); return ChangeJob(PLAYER_LOAD_WAIT);
        case PLAYER_LOAD_WAIT:
            if (!m_BattleMgr->IsLoadEndAll()) return;
            return ChangeJob(BATTLE_HENSHIN_CHECK);
        case BATTLE_HENSHIN_CHECK:
            // Without a video the transformation scene is skipped, even for a hero who fights
            // transformed.
            return ChangeJob(HasHenshinVideo() ? BATTLE_HENSHIN_LOAD : BATTLE_START_LOAD);

        // The clock is looked at only here, so an attack and its rush always run to their end.
        case NORMAL_ATTACK_CHECK:
            // Asked before the clock, so an enemy brought down by the last attack counts as a win
            // even when time has run out meanwhile.
            if (m_BattleMgr->IsDown(BattleMgr::kEnemy)) return ChangeJob(SP_ATTACK_LOAD);
            return ChangeJob(m_BattleMgr->IsTimeUp() ? TIME_UP : NORMAL_ATTACK_LOAD);
        case RUSH_ATTACK_CHECK:
            if (m_BattleMgr->IsDown(BattleMgr::kEnemy)) return ChangeJob(SP_ATTACK_LOAD);
            // A failed attack goes back through the other check, and so past the clock, before the
            // next one starts.
            return ChangeJob(m_BattleMgr->IsNormalAttackSuccess() ? RUSH_ATTACK_LOAD : NORMAL_ATTACK_CHECK);
        // This load job has extra work to do before the shared handling. It runs just once, as the
        // load phase moves on to the next job in the same call.
        case SP_ATTACK_LOAD:
            m_BattleMgr->PauseTimer();
            EndFight(true);
            return RunSubFlowJob(Jobno);
        case TIME_UP:
            // The result scenes follow a defeat as well, so the outcome has to be set before they
            // load.
            EndFight(false);
            Base2D::In2D(m_TimeUp);
            BattleSound::SayOneOf({SoundNo::PLOX_VOICE_0085, SoundNo::PLOX_VOICE_0086});
            return ChangeJob(TIME_UP_WAIT);
        case TIME_UP_WAIT:
            if (!IsWaitTimer(kTimeUpSeconds)) return;
            Base2D::Out2D(m_TimeUp);
            return ChangeJob(BATTLE_RESULT_LOAD);

        case END_FADE:
            // If a fade is already reported, no second one is started over it, and END waits for
            // that one.
            if (!FadeMgr::IsProd(FadeMgr::PRIO::_ALL)) {
                FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kEndFadeSeconds, FadeMgr::TYPE::_BATTLE);
            }
            return ChangeJob(END);
        case END:
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
            // The battle's objects are taken down while the screen is covered, and before the next
            // flow is asked for.
            TearDown();
            FlowController::I()->ChangeFlow(FLOW::CARD_BINDER);
            return ChangeJob(END_WAIT);
        case BINDER_BACK:
        case BINDER_BACK_WAIT:
        case END_WAIT: return;

        // The jobs left over belong to the sub-flows, four for each row of the table.
        default: return RunSubFlowJob(Jobno);
    }
}

void FlowBattleMobile::Init() {
    m_BattleMgr->Init();
    // The sequencer's manager may be left from before; it is created only if there is none, and
    // then set up and loaded either way.
    if (!TimelineMgr::IsExist()) TimelineMgr::CreateSceneNode(nullptr);
    TimelineMgr::I()->Set();
    TimelineMgr::I()->Load();

    m_GaugeHP = TakeWidget<BattleGauge>(*m_Binder, Binder::GAUGE_HP);
    m_BattleTimer = TakeWidget<BattleTimer>(*m_Binder, Binder::BATTLE_TIMER);
    m_TimeUp = TakeWidget<Cmn2DScript>(*m_Binder, Binder::TIME_UP);
    BattleSound::Manager().PlayBGM(SoundNo::PLOX_BGM_0003);
}

void FlowBattleMobile::Load() {
    m_BattleMgr->Stage().SetStageId(Stage::ID::PLOX_STG00);
    m_BattleMgr->Stage().Load();
    // An enemy chosen before the battle is kept, and a model that is already there is not loaded a
    // second time.
    if (!m_BattleMgr->GetPlayer(BattleMgr::kEnemy)) {
        m_BattleMgr->SetChara(BattleMgr::kEnemy, BattleMgr::kDefaultEnemy, true);
    }
    if (!m_BattleMgr->GetPlayer(BattleMgr::kEnemy)->IsModelLoaded())
        m_BattleMgr->LoadChara(BattleMgr::kEnemy);
    BattleStaging::Preload(m_BattleMgr->FixedTimelinePaths());

    // All of the 16:9 frame stays in view, whatever the window's shape.
    const engine::Ref<engine::Camera> camera = BattleStaging::Camera();
    camera->SetPhysical(true);
    camera->SetSensorSize({16.0f, 9.0f});
    camera->SetGateFit(engine::GateFit::Overscan);
}

void FlowBattleMobile::ApplyMission() {
    const ST_MOBILE_MISSION_INFO mission = GameArchive::I()->MobileSettingMgr()->GetMissionInfo();
    m_BattleMgr->SetDifficult(mission.difficult);
    if (Player* const enemy = m_BattleMgr->GetPlayer(BattleMgr::kEnemy)) {
        // Hit points come from the mission, while the attack value is the default for all
        // missions.
        enemy->Status.Init(mission.hp, BattleDefine::ATTACK_DEFAULT);
    }
}

void FlowBattleMobile::LoadHero() {
    // The hero choice normally sets the hero. If it has not, the error is logged and the fallback
    // hero fights, since the later jobs use the hero without checking for null.
    if (!m_BattleMgr->GetPlayer(BattleMgr::kHero)) {
        engine::Log::Error("キャラが未設定状態だったのでダミー設定します。フローを見直してください。");
        m_BattleMgr->SetChara(BattleMgr::kHero, BattleMgr::kFallbackHero, false);
    }
    if (!m_BattleMgr->GetPlayer(BattleMgr::kHero)->IsModelLoaded()) m_BattleMgr->LoadChara(BattleMgr::kHero);
}

bool FlowBattleMobile::HasHenshinVideo() const {
    const Player& hero = *m_BattleMgr->GetPlayer(BattleMgr::kHero);
    const auto row = CardListDBMgr::I()->GetCharaListData(hero.CharNo);
    // All three have to hold: the hero was chosen transformed, has a row in the database, and
    // wears a belt of the NEW type. The row is tested before its text is read.
    return hero.IsHenshin && row && CardListDBMgr::GetBeltTypeFromString(row->Text("Type")) == BELT_TYPE::NEW;
}

// The clock stands until the first attack starts it.
void FlowBattleMobile::ShowHud() {
    Base2D::In2D(m_GaugeHP);
    Base2D::In2D(m_BattleTimer);
    // Starting and pausing at once fills the clock, so the display shows the whole battle time
    // while it stands.
    m_BattleMgr->StartTimer(BattleDefine::BATTLE_TIME);
    m_BattleMgr->PauseTimer();
    if (m_BattleTimer) m_BattleTimer->PauseTimer();
}

void FlowBattleMobile::EndFight(bool isWin) {
    m_BattleMgr->SetIsWin(isWin);
    Base2D::Out2D(m_GaugeHP);
    Base2D::Out2D(m_BattleTimer);
}

void FlowBattleMobile::TearDown() {
    Base2D::In2D(GameArchive::I()->Common2DMgr()->CockpitLoading());
    // The master camera takes over before the staging camera is destroyed along with the
    // sequencer.
    MasterCameraManager::I()->SetActive(true);

    BattleStaging::Stop();
    for (const std::string& path : m_BattleMgr->FixedTimelinePaths()) Sequencer().Unload(path);
    // There is no hero when the player went back to the binder from the scan, and then no weapon
    // sequences to unload.
    if (const Player* const hero = m_BattleMgr->GetPlayer(BattleMgr::kHero)) {
        for (const auto& path : m_BattleMgr->WeaponTimelinePaths(hero->WeaponType()))
            Sequencer().Unload(path);
    }
    // First, so that it hands back what it has borrowed before that is destroyed.
    Sequencer().Node()->Destroy();
    TimelineMgr::I()->Release();

    // The action reaches into the battle's stage, so it is taken off before the battle state is
    // deleted.
    FlowController::I()->SetLoadAdditiveSceneEndAction({});
    m_BattleMgr->Delete();
    GameArchive::I()->Reset();
}

// Sub-flows

void FlowBattleMobile::RunSubFlowJob(JOBNO Jobno) {
    const auto phaseIn = [Jobno](const SubFlowRow& row) {
        return static_cast<int>(Jobno) - static_cast<int>(row.firstJob);
    };
    // The first row at most three jobs behind is taken. If two rows began at jobs 10 and 14, job
    // 16 would be 6 past the first and 2 past the second, which makes it the second row's kWait.
    // Later rows give negative distances and would match too, but the search never gets to them.
    // There is no check for a miss, so a job past the last group must not come here.
    const SubFlowRow* const row =
        std::ranges::find_if(_SubFlowList, [&](const SubFlowRow& other) { return phaseIn(other) <= kEnd; });
    const auto subFlow = static_cast<SUB_FLOW>(row - _SubFlowList);
    switch (phaseIn(*row)) {
        case kLoad: SubFlowLoad(subFlow); break;
        case kLoadWait:
            if (!IsSubFlowLoadEnd()) return;
            // A scene without a flow does not leave the sequence here: it still has to be
            // unloaded, and kEnd then ends the battle.
            SubFlowLoadEnd();
            break;
        case kWait:
            if (!IsSubFlowEnd()) return;
            SubFlowUnload();
            // The local value is asked, because SubFlowUnload has just reset m_LoadSubFlow. The
            // gauge and the clock come in once the start scene has ended.
            if (subFlow == SUB_FLOW::START) ShowHud();
            break;
        case kEnd:
            // This phase returns instead of breaking: the next job is chosen here, and the step to
            // the following number below would overwrite it.
            if (IsSubFlowUnloadEnd()) ChangeJob(m_IsSubFlowMissing ? JOBNO::END_FADE : JobAfter(subFlow));
            return;
    }
    // One further in the enumeration is the same sub-flow's next phase.
    ChangeJob(static_cast<JOBNO>(static_cast<int>(Jobno) + 1));
}

FlowBattleMobile::JOBNO FlowBattleMobile::JobAfter(SUB_FLOW SubFlow) const {
    using enum FlowBattleMobileJob;
    switch (SubFlow) {
        case SUB_FLOW::ENEMY_ENTRY: return SCAN_LOAD;
        // The scan can end in two ways: back to the binder, which ends the battle, or on with the
        // chosen hero.
        case SUB_FLOW::SCAN: return m_BattleMgr->IsBinderBack() ? END_FADE : PLAYER_LOAD;
        case SUB_FLOW::HENSHIN: return BATTLE_START_LOAD;
        case SUB_FLOW::START: return NORMAL_ATTACK_LOAD;
        case SUB_FLOW::NORMAL_ATTACK: return RUSH_ATTACK_CHECK;
        case SUB_FLOW::RUSH_ATTACK: return NORMAL_ATTACK_CHECK;
        case SUB_FLOW::SP_ATTACK: return BATTLE_RESULT_LOAD;
        case SUB_FLOW::BATTLE_RESULT: return RESULT_LOAD;
        // The last result scene ends up here.
        default: return END_FADE;
    }
}

const ASSET_PATH& FlowBattleMobile::SubFlowScene() const {
    // The scene comes from m_LoadSubFlow, so this is for use between SubFlowLoad, which sets it,
    // and the end of SubFlowUnload, which clears it.
    const int index =
        QelEngineBase::QelMath::AssertClampOhs(static_cast<int>(m_LoadSubFlow), 0, SUB_FLOW_NUM);
    return *_SubFlowList[index].scene;
}

void FlowBattleMobile::SubFlowLoad(SUB_FLOW SubFlow) {
    // Set first, as SubFlowScene reads it on the next line.
    m_LoadSubFlow = SubFlow;
    FlowController::I()->AddAdditiveFlow(SubFlowScene());
}

bool FlowBattleMobile::IsSubFlowLoadEnd() const {
    return FlowController::I()->IsLoadEndAdditiveFlow(SubFlowScene());
}

void FlowBattleMobile::SubFlowLoadEnd() {
    // The new scene's flow is taken by its common base, so the master needs to know nothing of its
    // jobs.
    m_SubFlow = FlowController::I()->GetSceneFlow<BattleSubFlow>();
    if (!m_SubFlow) {
        engine::Log::Error("FlowBattleMobile: {} has no flow, so the battle ends", SubFlowScene().Text());
        m_IsSubFlowMissing = true;
        return;
    }
    // Normal and special attacks get both the gauge and the clock, a rush gets the gauge alone,
    // and other sub-flows get neither.
    const bool takesTimer = m_LoadSubFlow == SUB_FLOW::NORMAL_ATTACK || m_LoadSubFlow == SUB_FLOW::SP_ATTACK;
    if (takesTimer || m_LoadSubFlow == SUB_FLOW::RUSH_ATTACK) m_SubFlow->SetBattleGauge(m_GaugeHP);
    if (takesTimer) m_SubFlow->SetBattleTimer(m_BattleTimer);
}

void FlowBattleMobile::SubFlowUnload() {
    const auto flows = FlowController::I();
    // The unload is asked for while m_LoadSubFlow still names the scene; the flow and the number
    // are dropped after that.
    if (flows->IsOnAdditiveFlow(SubFlowScene())) flows->UnloadAdditiveFlow(SubFlowScene());
    m_SubFlow = nullptr;
    m_LoadSubFlow = SUB_FLOW::NONE;
}

bool FlowBattleMobile::IsSubFlowUnloadEnd() const {
    // No scene is named here, because by this phase m_LoadSubFlow is NONE again.
    return FlowController::I()->IsAdditiveSceneUnloadEnd();
}
