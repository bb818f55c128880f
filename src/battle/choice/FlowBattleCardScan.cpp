/*
 * Runs the hero choice as a chain of jobs: it loads the hero lists and the scan history, brings in
 * four buttons, waits for a choice and leaves behind a fade. FlowJob() drives the chain up to
 * SCAN_SELECT_WAIT and then stands still. From there only a click handler moves it on, to END. The
 * history list is one shared object, which has to be sorted before an entry is recorded in it.
 */
#include "battle/choice/FlowBattleCardScan.h"

#include <algorithm>

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "app/MobileSettingMgr.h"
#include "battle/BattleSound.h"
#include "battle/choice/CmnBattleScanSelButtonScript.h"
#include "battle/choice/CmnTolvanSelScript.h"
#include "battle/choice/TolvanHistoryScript.h"
#include "battle/flow/BattleStaging.h"
#include "engine/base/Random.h"
#include "ui2d/overlays/Common2DMgr.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

Base2D* LoadingSign() {
    return GameArchive::I()->Common2DMgr()->CockpitLoading();
}

}  // namespace

void FlowBattleCardScan::Reflect(engine::Type<FlowBattleCardScan>& type) {
    type.Base<BattleFlowBase>();
    type.Method("OnClick_RandomTolvan", &FlowBattleCardScan::OnClick_RandomTolvan);
    type.Method("OnClick_TolvanSelect", &FlowBattleCardScan::OnClick_TolvanSelect);
    type.Method("ChangeFlow_BinderBack", &FlowBattleCardScan::ChangeFlow_BinderBack);
}

void FlowBattleCardScan::FlowStart() {
    using enum FlowBattleCardScanObjectBinder::OBJECT_BINDER;
    const ObjectBinder& binder = *SceneObjectBinder();
    m_ScanSelRandom = binder.Get<CmnBattleScanSelButtonScript>(RANDOM);
    m_ScanSelLegend = binder.Get<CmnBattleScanSelButtonScript>(LEGEND);
    m_ScanSelNew = binder.Get<CmnBattleScanSelButtonScript>(NEW);
    m_ScanSelHistory = binder.Get<CmnBattleScanSelButtonScript>(HISTORY);
    m_LegendTolvanSel = binder.Get<CmnTolvanSelScript>(LEGEND_TOLVAN_SEL);
    m_NewTolvanSel = binder.Get<CmnTolvanSelScript>(NEW_TOLVAN_SEL);
    m_TolvanHistory = binder.Get<TolvanHistoryScript>(TOLVAN_HISTORY);
}

// Each call handles one job. A job that has to wait returns without ChangeJob(), so the next call
// tests its condition again.
void FlowBattleCardScan::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: AddUICamera(BattleStaging::Camera()); return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD:
            SetUpDBTolvanInfoList();
            SetUpDBScanHistoryList();
            return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT: Base2D::Out2D(LoadingSign()); return ChangeJob(JOBNO::SCAN_SELECT_IN);
        case JOBNO::SCAN_SELECT_IN:
            for (Base2D* button : ChoiceButtons()) Base2D::In2D(button);
            return ChangeJob(JOBNO::SCAN_SELECT_IN_WAIT);
        case JOBNO::SCAN_SELECT_IN_WAIT:
            // The voice and the clicks wait for the slowest of the four buttons, since
            // IsChoosing() is false until the job changes.
            if (!std::ranges::all_of(ChoiceButtons(), Base2D::IsInEnd2D)) return;
            BattleSound::Say(SoundNo::PLOX_VOICE_0045);
            return ChangeJob(JOBNO::SCAN_SELECT_WAIT);
        case JOBNO::END:
            // The fade was started by the handler that set this job. Waiting for it hides the swap
            // from the UI camera to the loading sign.
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
            Base2D::In2D(LoadingSign());
            RemoveUICamera(BattleStaging::Camera());
            return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::SCAN_SELECT_WAIT:
        case JOBNO::END_WAIT: return;
    }
}

void FlowBattleCardScan::FlowDestroy() {
    if (m_LegendTolvanSel) m_LegendTolvanSel->destroy();
    if (m_NewTolvanSel) m_NewTolvanSel->destroy();
    if (m_TolvanHistory) m_TolvanHistory->destroy();
}

std::array<CmnBattleScanSelButtonScript*, 4> FlowBattleCardScan::ChoiceButtons() const {
    return {m_ScanSelRandom, m_ScanSelLegend, m_ScanSelNew, m_ScanSelHistory};
}

void FlowBattleCardScan::SetUpDBTolvanInfoList() {
    HeroLists lists = HeroLists::FromDatabase();
    // The legend row is filled only if its button exists too, as that button is what leads to it.
    if (m_LegendTolvanSel && m_ScanSelLegend) m_LegendTolvanSel->init(std::move(lists.legends));
    if (m_NewTolvanSel) m_NewTolvanSel->init(std::move(lists.newHeroes));
}

void FlowBattleCardScan::SetUpDBScanHistoryList() {
    // The loaded list is assigned into the shared object, not put in a new one, so each holder of
    // the pointer sees the same entries.
    ScanHistory::List& history = *m_stScanHistoryList;
    history = ScanHistory::Load();
    SortAndSaveScanHistory();
    if (!m_TolvanHistory || !m_ScanSelHistory) return;
    m_TolvanHistory->init(m_stScanHistoryList);
    // The empty test has to come first, as front() needs an entry. Record() adds blank entries at
    // the end and Sort() keeps their order, so a blank in front means that there is no hero to
    // show.
    m_ScanSelHistory->SetBlind(history.empty() || history.front().charNo == CHAR_NO::NONE);
}

void FlowBattleCardScan::SortAndSaveScanHistory() {
    ScanHistory::Sort(*m_stScanHistoryList);
    ScanHistory::Save(*m_stScanHistoryList);
}

void FlowBattleCardScan::OnClick_RandomTolvan() {
    const std::vector<ST_RENTAL_SCAN_INFO>& rentals =
        GameArchive::I()->MobileSettingMgr()->RentalScanInfoList();
    // The empty test also protects the draw below, which needs at least one rental to index.
    if (!IsChoosing() || rentals.empty()) return;
    LeaveWith(rentals[engine::Random::Shared().Range(0, static_cast<int>(rentals.size()))].charNo, false);
}

void FlowBattleCardScan::OnClick_TolvanSelect(CHAR_NO charNo, bool isHensin) {
    if (!IsChoosing()) return;
    // Favourites may have been marked since the list was loaded. Record() uses the number of
    // favourites as a position and idx as an index, and both hold only after a sort.
    SortAndSaveScanHistory();
    ScanHistory::Record(*m_stScanHistoryList, charNo, isHensin);
    ScanHistory::Save(*m_stScanHistoryList);
    // A scan that was skipped is still searching.
    BattleSound::Manager().StopSE(SoundNo::PLOX_SE_0004);
    LeaveWith(charNo, isHensin);
}

// Both ways of choosing a hero end here. The change to END makes IsChoosing() false, so later
// clicks are dropped while the fade runs.
void FlowBattleCardScan::LeaveWith(CHAR_NO charNo, bool isHensin) {
    m_BattleMgr->SetChara(BattleMgr::kHero, charNo, isHensin);
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeSeconds);
    ChangeJob(JOBNO::END);
}

void FlowBattleCardScan::ChangeFlow_BinderBack() {
    if (!IsChoosing()) return;
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeSeconds, FadeMgr::TYPE::_BATTLE);
    // No hero is set on this way out; the flag alone tells the battle manager that the player went
    // back.
    m_BattleMgr->SetIsBinderBack(true);
    ChangeJob(JOBNO::END);
}
