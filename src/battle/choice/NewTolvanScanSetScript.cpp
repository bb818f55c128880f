/*
 * Finds the two cards that summon a hero, one on each side of the picture, and then either reports
 * the choice or plays the belt first. In2D() sets both wanted cards and picks the first job, and
 * OnUpdate() runs the jobs from there. While scanning, each side is answered on its own through
 * AnswerNewCode() and Claim(), and TakePair() runs once both sides have a card. Cards and answered
 * codes are cleared in INIT, which is reached again through END and END_WAIT.
 */
#include "battle/choice/NewTolvanScanSetScript.h"

#include "battle/BattleSound.h"
#include "cards/database/CardListDBMgr.h"
#include "cards/scan/BeltScan_R05_00Script.h"
#include "cards/scan/ScanGuides.h"
#include "cards/scan/ScanSounds.h"
#include "ui2d/display/Cmn2DScript.h"

namespace {

constexpr float kFanfareSeconds = 1.0f;

/// None for what is no card or may not be used in a battle; empty for a card without a creature.
std::optional<std::string> BattleToyCodeOf(const ResultRow& card) {
    const std::string theme = card.Text("Theme");
    if (theme.empty() || !CardListDBMgr::IsEnableBattleTolvanTheme(theme)) return std::nullopt;
    const SharedRow creature =
        CardListDBMgr::I()->GetValue2ListData(DB_TBL_NAME::NADREL, card.Text("NadrelNo"));
    return creature ? creature->Text("ToyCodeNo") : "";
}

// The first row with this hero's number wins. A row without a number never matches, because an
// empty optional is not equal to an int.
std::string StampOf(CHAR_NO charNo) {
    const ResultTable stamps = CardListDBMgr::I()->GetDBDataTable(DB_TBL_NAME::STAMP);
    for (const SharedRow& stamp : stamps.Rows) {
        if (stamp->FindInt("CharNo") == static_cast<int>(charNo)) return stamp->Text("Value");
    }
    return "NONE";
}

}  // namespace

void NewTolvanScanSetScript::Reflect(engine::Type<NewTolvanScanSetScript>& type) {
    using Self = NewTolvanScanSetScript;
    type.Base<TolvanScanSetBase>();
    type.Base<BeltStage>();
    type.Method("Out2D", &Self::Out2D);
}

void NewTolvanScanSetScript::In2D(CHAR_NO charNo, const std::string& nadrel1Str,
                                  const std::string& nadrel2Str, const std::string& toyCode1Str,
                                  const std::string& toyCode2Str, const std::string& beltType) {
    if (!m_CmnCardScanScript) return;
    m_CharNo = charNo;
    m_stScanInfoTbl = {{{nadrel1Str, toyCode1Str}, {nadrel2Str, toyCode2Str}}};
    for (ST_SCAN_INFO& wanted : m_stScanInfoTbl) wanted.init();
    m_BeltTypeStr = beltType;
    // A hero with a belt waits for the belt's entrance before the scan. Any other type hides it
    // and goes straight to SCAN_IN.
    if (HasBelt()) {
        BattleSound::PlaySE(SoundNo::PLOX_SE_0033);
        Base2D::In2D(m_BeltStart_R05_00);
        m_Jobno = JOBNO::BELT_START_WAIT;
    } else {
        Base2D::SetVisible(m_BeltStart_R05_00, false);
        m_Jobno = JOBNO::SCAN_IN;
    }
    Base2D::SetVisible(m_BeltBG, false);
    Base2D::SetVisible(m_BeltScan_R05_00, false);
    Base2D::SetVisible(m_SwipeGuide, false);
    // The camera starts here even if the belt is still coming in, but codes are read only from the
    // SCAN job on.
    StartCamera(CmnCardScanScript::SCAN_MODE::DOUBLE, m_Guide01);
    if (m_ScanGuideDialog) m_ScanGuideDialog->ChangeTexture_CharNo(charNo, toyCode1Str, toyCode2Str, true);
}

void NewTolvanScanSetScript::Out2D() {
    Close(m_Guide01);
    // Two updates take the job from END to INIT, and the one after that clears the cards.
    m_Jobno = JOBNO::END;
}

bool NewTolvanScanSetScript::HasBelt() const {
    return m_BeltTypeStr == engine::EnumName(BELT_TYPE::NEW);
}

void NewTolvanScanSetScript::OnUpdate() {
    if (!m_CmnCardScanScript) return;
    RunStep();
    AdvanceJobTime();
}

void NewTolvanScanSetScript::RunStep() {
    switch (m_Jobno) {
        case JOBNO::INIT:
            m_ScanDataTbl = {};
            m_OldBarcodeStrList = {};
            break;
        case JOBNO::BELT_START_WAIT:
            if (Base2D::IsInEnd2D(m_BeltStart_R05_00)) m_Jobno = JOBNO::SCAN_IN;
            break;
        case JOBNO::SCAN_IN:
            ScanSounds::Begin(SoundNo::PLOX_VOICE_0089);
            BringPanelsIn(m_Guide01);
            m_Jobno = JOBNO::SCAN;
            break;
        case JOBNO::SCAN:
            if (Base2D::IsInEnd2D(m_Guide01)) Scan();
            break;
        case JOBNO::SCAN_SUCCESS:
        case JOBNO::SCAN_SUCCESS_WAIT:
        // RunStep() does not leave these three jobs by itself; it hands the job and its time to
        // RunBeltStep().
        case JOBNO::PLAY_WAIT: RunBeltStep(m_Jobno, m_JobTime); break;
        case JOBNO::SWILON_WAIT:
            if (IsBeltTurned()) m_Jobno = JOBNO::SWILON_SE_WAIT;
            break;
        case JOBNO::SWILON_SE_WAIT:
            // The choice is held back for a second after the belt has been turned, so that the
            // scene does not end at once.
            if (m_JobTime < kFanfareSeconds) break;
            Choose(true);
            m_Jobno = JOBNO::END;
            break;
        case JOBNO::END: m_Jobno = JOBNO::END_WAIT; break;
        case JOBNO::END_WAIT: m_Jobno = JOBNO::INIT; break;
    }
}

void NewTolvanScanSetScript::Scan() {
    Base2D::Out2D(m_BeltStart_R05_00);
    // The scanner has to be updated before the two sides are read, or they would be answered from
    // the previous picture.
    m_CmnCardScanScript->BarcodeScanUpdate();
    AnswerNewCode(kLeft);
    AnswerNewCode(kRight);
    m_Guide01->ChangeTexture(m_ScanDataTbl[kLeft], m_ScanDataTbl[kRight]);
    if (m_CmnCardScanScript->IsBarcodeSuccess() && m_ScanDataTbl[kLeft] && m_ScanDataTbl[kRight]) TakePair();
}

/// A side that has its card ignores whatever else it sees.
void NewTolvanScanSetScript::AnswerNewCode(int side) {
    const std::string code = m_CmnCardScanScript->OldBarcodeStrList()[side];
    if (m_ScanDataTbl[side] || code == m_OldBarcodeStrList[side]) return;
    // The code is stored before it is judged, so a card held in view is answered once. "NONE" is
    // stored too, so a card that is taken away and shown again is answered again: A, "NONE", A
    // gives two refusals if A is wrong.
    m_OldBarcodeStrList[side] = code;

    const SharedRow card = m_CmnCardScanScript->ReadDataRow().at(side);
    if (Claim(*card, side)) {
        ScanSounds::Accept();
        m_ScanDataTbl[side] = card;
    } else if (code != "NONE") {
        // Clearing only this side leaves the card already found on the other side alone.
        ScanSounds::Refuse();
        side == kLeft ? m_Guide01->PlayCardNG_L() : m_Guide01->PlayCardNG_R();
        m_CmnCardScanScript->ClearScanBarcord(side);
    }
}

bool NewTolvanScanSetScript::Claim(const ResultRow& card, int side) {
    const std::optional<std::string> toyCode = BattleToyCodeOf(card);
    if (!toyCode) return false;
    for (ST_SCAN_INFO& wanted : m_stScanInfoTbl) {
        // Entries already found are skipped. With A and B wanted, B on the left takes the second
        // entry and A on the right the first, but a second A is refused. If both entries want the
        // same code, two such cards fill one each.
        if (wanted.isScan || wanted.toyCodeStr != *toyCode) continue;
        wanted.isScan = true;
        wanted.isScanSideL = side == kLeft;
        return true;
    }
    return false;
}

void NewTolvanScanSetScript::TakePair() {
    TakePromptsOut();
    ScanSounds::End();
    m_Guide01->PlaySuccess();
    // Without a belt the choice is reported at once. With one it waits until SWILON_SE_WAIT, after
    // the swipe.
    if (!HasBelt()) {
        Choose(true);
        m_Jobno = JOBNO::END;
        return;
    }
    if (m_BeltScan_R05_00)
        m_BeltScan_R05_00->ChangeTexture(*m_ScanDataTbl[kLeft], *m_ScanDataTbl[kRight], StampOf(m_CharNo));
    m_Jobno = JOBNO::SCAN_SUCCESS;
}
