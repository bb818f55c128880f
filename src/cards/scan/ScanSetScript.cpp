/*
 * Runs the scan tab as a chain of steps in m_Jobno, of which RunStep handles one per update. In
 * SCAN, Scan polls the reader until a card is refused or Register stores it. A stored card then
 * brings in its result panel, and AnnounceNextHero goes through the heroes it unlocked, one per
 * round, before ResumeScan opens the next scan. Register leaves its findings in m_isEnableNadrel,
 * m_UnlockCharNo and the two m_isUnlock flags, and the later steps rely on them and on m_ScanData.
 * In2D has to start the chain, since INIT leads to no other step by itself.
 */
#include "cards/scan/ScanSetScript.h"

#include "cards/database/CardListDBMgr.h"
#include "cards/scan/CmnCardScanScript.h"
#include "cards/scan/ScanGuides.h"
#include "cards/scan/ScanSounds.h"
#include "engine/base/Log.h"
#include "sound/SoundNo.h"
#include "ui2d/display/Cmn2DScript.h"

using namespace engine;
using MSG_NG = CcokpitMobileCardScanGuide00Script::MSG_NG;

namespace {

// Least times in seconds, measured against m_JobTime: before the result panel comes in, before it
// may give way to the heroes, and before the herald does.
constexpr float kSuccessSeconds = 1.0f;
constexpr float kResultSeconds = 3.0f;
constexpr float kHeraldSeconds = 3.0f;
constexpr CHAR_NO kHomeHero{2};  ///< Everyone has it from the start.

/// The first hero with a model among the stamps of the card's creature.
CHAR_NO HeroOfCreature(const ResultRow& card) {
    if (!CardListDBMgr::IsEnableBattleTolvanTheme(card.Text("Theme"))) return CHAR_NO::NONE;
    const SharedRow creature =
        CardListDBMgr::I()->GetValue2ListData(DB_TBL_NAME::NADREL, card.Text("NadrelNo"));
    if (!creature) {
        Log::Error("The creature {} has no row.", card.Text("NadrelNo"));
        return CHAR_NO::NONE;
    }
    // The order of the rows decides. With stamps for characters 2, 5 without a model and 7 with
    // one, the result is 7: 2 is the home hero, and a missing IsModel counts as 0.
    for (const SharedRow& stamp :
         CardListDBMgr::I()->GetStampListDataTable(creature->Text("ToyCodeNo")).Rows) {
        const CHAR_NO hero{stamp->FindInt("CharNo").value_or(0)};
        if (hero != CHAR_NO::NONE && hero != kHomeHero && stamp->FindInt("IsModel").value_or(0) != 0)
            return hero;
    }
    return CHAR_NO::NONE;
}

bool IsLocked(CHAR_NO hero) {
    if (hero == CHAR_NO::NONE) return false;
    const SharedRow row = CardListDBMgr::I()->GetCharaListData(hero);
    if (!row) Log::Error("The character {} has no row.", static_cast<int>(hero));
    // An absent row or an absent UnLocked value counts as not locked, so such a hero is neither
    // written nor announced.
    return row && row->FindInt("UnLocked") == 0;
}

}  // namespace

void ScanSetScript::Reflect(Type<ScanSetScript>& type) {
    type.Field("m_UISetCameraObj", &ScanSetScript::m_UISetCameraObj);
    type.Field("m_CmnCardScanScript", &ScanSetScript::m_CmnCardScanScript);
    type.Field("m_CmnCardScan", &ScanSetScript::m_CmnCardScan);
    type.Field("m_Guide00", &ScanSetScript::m_Guide00);
    type.Field("m_Result00", &ScanSetScript::m_Result00);
    type.Field("m_Result01", &ScanSetScript::m_Result01);
    type.Field("m_Release00", &ScanSetScript::m_Release00);
    type.Field("m_Release01", &ScanSetScript::m_Release01);
    type.Method("In2D", &ScanSetScript::In2D);
    type.Method("Out2D", &ScanSetScript::Out2D);
    type.Method("OnClick_OutRelease01", &ScanSetScript::OnClick_OutRelease01);
}

void ScanSetScript::In2D() {
    ScanSounds::Begin(SoundNo::PLOX_VOICE_0033);
    Base2D::In2D(m_CmnCardScan);
    Base2D::In2D(m_Guide00);
    if (m_CmnCardScanScript) {
        m_CmnCardScanScript->SetScanMode(CmnCardScanScript::SCAN_MODE::SINGLE);
        m_CmnCardScanScript->CameraIn();
        // Empties the reader's slots, so that a code left from earlier use is not taken for a new
        // card.
        m_CmnCardScanScript->ClearScanBarcord(CmnCardScanScript::kAllSlots);
    }
    m_Jobno = JOBNO::SCAN;
}

void ScanSetScript::Out2D() {
    ScanSounds::End();
    Base2D::Out2D(m_CmnCardScan);
    Base2D::Out2D(m_Guide00);
    if (m_CmnCardScanScript) m_CmnCardScanScript->CameraOut();
    // Replaces whatever step was running. The next updates go through END and END_WAIT to INIT,
    // which drops the card's row.
    m_Jobno = JOBNO::END;
}

void ScanSetScript::OnClick_OutRelease01() {
    Base2D::Out2D(m_Release01);
    // Closing the panel does not end the round: AnnounceNextHero looks for a second hero first,
    // and resumes the scan only if there is none.
    m_Jobno = JOBNO::SWITCH_BATTLE_RELEASE;
}

void ScanSetScript::OnUpdate() {
    if (!m_CmnCardScanScript) return;
    RunStep();
    AdvanceJobTime();
}

void ScanSetScript::RunStep() {
    switch (m_Jobno) {
        case JOBNO::INIT: m_ScanData = nullptr; break;
        case JOBNO::SCAN:
            // No reading is taken until the guide has finished coming in, both on opening and
            // after ResumeScan.
            if (Base2D::IsInEnd2D(m_Guide00)) Scan();
            break;
        case JOBNO::SCAN_SUCCESS:
            // Both conditions must hold: the second has passed, and the panel has loaded the
            // picture that Scan asked for.
            if (m_JobTime < kSuccessSeconds || !Base2D::IsLoadEndTex(ResultPanel())) break;
            Base2D::In2D(ResultPanel());
            m_Jobno = JOBNO::SCAN_SUCCESS_WAIT;
            break;
        case JOBNO::SCAN_SUCCESS_WAIT:
            if (!Base2D::IsInEnd2D(ResultPanel()) || m_JobTime < kResultSeconds) break;
            m_Jobno = JOBNO::SWITCH_BATTLE_RELEASE;
            break;
        case JOBNO::SWITCH_BATTLE_RELEASE:
            // Release01 serves for both heroes, so its last showing must be over before
            // AnnounceNextHero changes its picture.
            if (Base2D::IsProdEnd2D(m_Release01)) AnnounceNextHero();
            break;
        case JOBNO::BATTLE_RELEASE:
            Base2D::In2D(m_Release00);
            ScanSounds::Say(SoundNo::PLOX_VOICE_0038);
            m_Jobno = JOBNO::BATTLE_RELEASE_TIPS;
            break;
        case JOBNO::BATTLE_RELEASE_TIPS:
            // The picture for Release01 was requested in AnnounceNextHero, so it loads while the
            // herald is on show. A slow load keeps the herald up beyond its three seconds.
            if (!Base2D::IsInEnd2D(m_Release00) || !Base2D::IsLoadEndTex(m_Release01)) break;
            if (m_JobTime < kHeraldSeconds) break;
            Base2D::Out2D(m_Release00);
            Base2D::In2D(m_Release01);
            m_Jobno = JOBNO::BATTLE_RELEASE_TIPS_WAIT;
            break;
        // Only OnClick_OutRelease01 leads on from here, apart from leaving or reopening the tab.
        case JOBNO::BATTLE_RELEASE_TIPS_WAIT: break;
        case JOBNO::SCAN_INIT: ResumeScan(); break;
        case JOBNO::END: m_Jobno = JOBNO::END_WAIT; break;
        case JOBNO::END_WAIT: m_Jobno = JOBNO::INIT; break;
    }
}

void ScanSetScript::Scan() {
    CmnCardScanScript& reader = *m_CmnCardScanScript;
    reader.BarcodeScanUpdate();
    const std::string code = reader.OldBarcodeStrList()[0];
    m_ScanData = reader.ReadDataRow().at(0);

    // Remembering the text keeps a useless code that stays in view from being refused again on
    // every update. "NONE" is not remembered as a code.
    const bool isNewText = code != "NONE" && code != m_OldBarcodeStr;
    if (isNewText) m_OldBarcodeStr = code;
    if (isNewText && CardListDBMgr::GetBarcodeFromString(code) == BARCODE::NONE) {
        ScanSounds::Refuse();
        m_Guide00->PlayNG(MSG_NG::_NOT_USE);
    } else if (!reader.IsBarcodeSuccess()) {
        // Nothing is complete yet, so the slots are left as they are for the next update to go on
        // with.
        return;
    } else if (m_ScanData->Flag("Scanned")) {
        ScanSounds::Refuse(SoundNo::PLOX_VOICE_0039);
        m_Guide00->PlayNG(MSG_NG::_REGISTERD);
    } else if (Register(code)) {
        // End comes before Accept, because it also stops the voice and would cut off the one that
        // Accept starts.
        ScanSounds::End();
        ScanSounds::Accept();
        m_Guide00->PlaySuccess();
        ResultPanel()->ChangeTexture_Barcode(*m_ScanData);
        m_Jobno = JOBNO::SCAN_SUCCESS;
        // Returns without clearing the reader; ResumeScan does that once the result and the heroes
        // have been shown.
        return;
    } else {
        Log::Error("The card {} could not be registered.", code);
    }
    // After a refusal or a failed write the slots are emptied, so the reader starts afresh while
    // the step stays SCAN.
    reader.ClearScanBarcord(CmnCardScanScript::kAllSlots);
}

/// The card and the heroes that it unlocks are written in one go, so that a kill or a full disk leaves either
/// all of it or nothing, and the next scan of the card does it all again.
bool ScanSetScript::Register(const std::string& code) {
    CardListDBMgr& db = *CardListDBMgr::I();
    // This also picks the result panel through ResultPanel, and it stays unchanged until the next
    // Register, so ResumeScan takes out the same panel that was brought in. A card whose creature
    // is not active unlocks no hero.
    m_isEnableNadrel = !db.GetFillterInfo(DB_TBL_NAME::NADREL, m_ScanData->Text("NadrelNo")).isNotActNadrel;
    m_UnlockCharNo = m_isEnableNadrel ? HeroOfCreature(*m_ScanData) : CHAR_NO::NONE;
    const CHAR_NO legend =
        m_isEnableNadrel ? CardListDBMgr::GetCharNoFromBarcode(*m_ScanData) : CHAR_NO::NONE;

    // The locks are read before UpdateScanCard is given the heroes to unlock; afterwards the
    // answer could differ. If the creature and the card both give hero 7 and it is locked, only
    // m_isUnlockNew is set and the list holds 7 once.
    m_isUnlockNew = IsLocked(m_UnlockCharNo);
    // A hero who is both the creature's and the card's own is announced once.
    m_isUnlockLegend = IsLocked(legend) && !(m_isUnlockNew && legend == m_UnlockCharNo);
    std::vector<CHAR_NO> heroes;
    if (m_isUnlockNew) heroes.push_back(m_UnlockCharNo);
    if (m_isUnlockLegend) heroes.push_back(legend);
    return db.UpdateScanCard(code, heroes);
}

void ScanSetScript::AnnounceNextHero() {
    CHAR_NO hero = CHAR_NO::NONE;
    // Each exchange uses up what it reads, which is what ends the rounds. A card with two new
    // heroes takes three calls: the first gives the creature's, the second takes the row and gives
    // the card's own, and the third finds no row and goes to SCAN_INIT.
    if (std::exchange(m_isUnlockNew, false)) {
        hero = std::exchange(m_UnlockCharNo, CHAR_NO::NONE);
    } else if (const SharedRow card = std::exchange(m_ScanData, nullptr); card && m_isUnlockLegend) {
        m_isUnlockLegend = false;
        hero = CardListDBMgr::GetCharNoFromBarcode(*card);
    }
    if (hero != CHAR_NO::NONE) m_Release01->ChangeTexture_CharNo(hero);
    m_Jobno = hero != CHAR_NO::NONE ? JOBNO::BATTLE_RELEASE : JOBNO::SCAN_INIT;
}

void ScanSetScript::ResumeScan() {
    ScanSounds::Begin(SoundNo::PLOX_VOICE_0033);
    Base2D::Out2D(ResultPanel());
    // Forgetting the last text lets the same code be judged anew, for example to say that the card
    // is already registered.
    m_OldBarcodeStr.clear();
    m_CmnCardScanScript->ClearScanBarcord(CmnCardScanScript::kAllSlots);
    m_Guide00->In();
    m_Jobno = JOBNO::SCAN;
}
