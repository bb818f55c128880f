/*
 * Drives a scanning screen as a state machine: OnUpdate runs the step that m_Jobno names, and the
 * steps move on by setting it. After the opening, Scan polls the reader until both sides pass, and
 * TakePair then looks up and releases the stamp before the belt is turned. FinishBelt shows either
 * that stamp or the rainbow, and both ways lead through OnClick_OutRelease to ResumeScan and a new
 * round. Out2D can cut in at any step, so it also undoes the sounds and the lowered music of a
 * pair.
 */
#include "cards/scan/BeltScanSetScript.h"

#include "cards/database/CardListDBMgr.h"
#include "cards/scan/BeltScan_R05_00Script.h"
#include "cards/scan/BeltSuccess2D_R05_00Script.h"
#include "cards/scan/CmnCardScanScript.h"
#include "cards/scan/ScanGuides.h"
#include "cards/scan/ScanSounds.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "sound/SoundManager.h"
#include "ui2d/display/Cmn2DScript.h"

using namespace engine;
using QelEngineBase::SoundManager;

namespace {

constexpr float kRiffSeconds = 1.0f;
constexpr float kNewStampSeconds = 4.0f;
// A factor on the current level: 0.5 drops to 0.005 while the belt plays.
constexpr float kMusicUnderBelt = 0.01f;

SharedRow RequiredRow(DB_TBL_NAME table, const std::string& value) {
    SharedRow row = CardListDBMgr::I()->GetValue2ListData(table, value);
    if (!row) Log::Error("The table {} has no row \"{}\".", EnumName(table), value);
    return row;
}

/// The cards may lie either way round.
SharedRow StampOf(const ResultRow& left, const ResultRow& right) {
    const SharedRow creature1 = RequiredRow(DB_TBL_NAME::NADREL, left.Text("NadrelNo"));
    const SharedRow creature2 = RequiredRow(DB_TBL_NAME::NADREL, right.Text("NadrelNo"));
    if (!creature1 || !creature2) return nullptr;
    const std::string toy1 = creature1->Text("ToyCodeNo");
    const std::string toy2 = creature2->Text("ToyCodeNo");
    for (const SharedRow& stamp : CardListDBMgr::I()->GetStampListDataTable(toy1, toy2).Rows) {
        const std::pair pair{stamp->Text("NadrelNo1"), stamp->Text("NadrelNo2")};
        // Both codes must match as a pair: a stamp for A and B takes B and A, but not A and C. The
        // first match of type NEW wins.
        if (stamp->Text("Type") == "NEW" && (pair == std::pair{toy1, toy2} || pair == std::pair{toy2, toy1}))
            return stamp;
    }
    return nullptr;
}

bool CanBeReleased(const ResultRow& stamp) {
    return stamp.Flag("IsStamp") && !stamp.Flag("UnLocked");
}

}  // namespace

void BeltScanSetScript::Reflect(Type<BeltScanSetScript>& type) {
    using Self = BeltScanSetScript;
    type.Base<BeltStage>();
    type.Field("m_UISetCameraObj", &Self::m_UISetCameraObj);
    type.Field("m_CmnCardScanScript", &Self::m_CmnCardScanScript);
    type.Field("m_CmnCardScan", &Self::m_CmnCardScan);
    type.Field("m_TrialButton", &Self::m_TrialButton);
    type.Field("m_BeltSuccess2D_R05_00", &Self::m_BeltSuccess2D_R05_00);
    type.Method("In2D", &Self::In2D);
    type.Method("Out2D", &Self::Out2D);
    type.Method("OnClick_TrialButton", &Self::OnClick_TrialButton);
    type.Method("OnClick_OutRelease", &Self::OnClick_OutRelease);
}

void BeltScanSetScript::In2D() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0033);
    Base2D::In2D(m_BeltStart_R05_00);
    for (Base2D* widget :
         std::initializer_list<Base2D*>{m_CmnCardScan, m_TrialButton, m_Guide01, m_BeltBG, m_BeltScan_R05_00,
                                        m_BeltSuccess2D_R05_00, m_SwipeGuide}) {
        Base2D::SetVisible(widget, false);
    }
    if (m_CmnCardScanScript) {
        m_CmnCardScanScript->SetScanMode(CmnCardScanScript::SCAN_MODE::DOUBLE);
        m_CmnCardScanScript->CameraIn();
        m_CmnCardScanScript->ClearScanBarcord(CmnCardScanScript::kAllSlots);
    }
    m_IsTrial = false;
    m_Jobno = JOBNO::BELT_START_WAIT;
}

void BeltScanSetScript::Out2D() {
    ScanSounds::End();
    Base2D::Out2D(m_CmnCardScan);
    Base2D::Out2D(m_TrialButton);
    Base2D::Out2D(m_Guide01);
    if (m_CmnCardScanScript) m_CmnCardScanScript->CameraOut();
    // The next two updates pass through END and END_WAIT to INIT, which clears the pair and stays
    // there until In2D.
    m_Jobno = JOBNO::END;

    // Whatever a pair has set going.
    Base2D::Out2D(m_BeltStart_R05_00);
    Base2D::Out2D(m_SwipeGuide);
    TakeBeltOut();
    RestoreMusic();
    SoundManager::I()->StopSE(SoundNo::PLOX_SE_0034);
    SoundManager::I()->StopSE(SoundNo::PLOX_SE_0035);
    Input::SetMultiTouch(false);
}

void BeltScanSetScript::OnClick_TrialButton() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0001);
    // Scan reads the flag on its next run. OpenScan and ResumeScan clear it, so a press before the
    // scan is open has no effect.
    m_IsTrial = true;
}

void BeltScanSetScript::OnClick_OutRelease() {
    TakeBeltOut();
    m_Jobno = JOBNO::SCAN_INIT;
}

void BeltScanSetScript::OnUpdate() {
    // The later steps use the reader without a test of their own, so the machine stands still
    // without one.
    if (!m_CmnCardScanScript) return;
    RunStep();
    AdvanceJobTime();
}

void BeltScanSetScript::RunStep() {
    switch (m_Jobno) {
        case JOBNO::INIT: ForgetPair(); break;
        case JOBNO::BELT_START_WAIT:
            if (Base2D::IsInEnd2D(m_BeltStart_R05_00)) m_Jobno = JOBNO::SCAN_IN;
            break;
        case JOBNO::SCAN_IN: OpenScan(); break;
        case JOBNO::SCAN:
            if (Base2D::IsInEnd2D(m_Guide01)) Scan();
            break;
        case JOBNO::SCAN_SUCCESS:
        case JOBNO::SCAN_SUCCESS_WAIT:
        // No case here leaves these steps, so the inherited RunBeltStep has to move m_Jobno on to
        // SWILON_WAIT.
        case JOBNO::PLAY_WAIT: RunBeltStep(m_Jobno, m_JobTime); break;
        case JOBNO::SWILON_WAIT:
            if (IsBeltTurned()) FinishBelt();
            break;
        case JOBNO::RAINBOW_WAIT:
            if (m_BeltScan_R05_00 && !m_BeltScan_R05_00->IsRainbowEnd()) break;
            if (!SoundManager::I()->IsPlayingSE(SoundNo::PLOX_SE_0040)) OnClick_OutRelease();
            break;
        case JOBNO::BELT_SUCCESS_2D:
            if (!Base2D::IsLoadEndTex(m_BeltSuccess2D_R05_00)) break;
            Base2D::In2D(m_BeltSuccess2D_R05_00);
            m_Jobno = JOBNO::BELT_SUCCESS_2D_WAIT;
            break;
        case JOBNO::BELT_SUCCESS_2D_WAIT:
            if (Base2D::IsInEnd2D(m_BeltSuccess2D_R05_00)) m_Jobno = JOBNO::BELT_SUCCESS_2D_SE_WAIT;
            break;
        case JOBNO::BELT_SUCCESS_2D_SE_WAIT:
            // A stamp that this scan has released is celebrated first; otherwise the screen goes
            // straight back to scanning.
            if (m_JobTime >= kRiffSeconds) m_isActStampGet ? CelebrateStamp() : OnClick_OutRelease();
            break;
        case JOBNO::BELT_SUCCESS_2D_OUT_WAIT:
            if (m_JobTime >= kNewStampSeconds) OnClick_OutRelease();
            break;
        case JOBNO::SCAN_INIT: ResumeScan(); break;
        case JOBNO::END: m_Jobno = JOBNO::END_WAIT; break;
        case JOBNO::END_WAIT: m_Jobno = JOBNO::INIT; break;
    }
}

void BeltScanSetScript::OpenScan() {
    ScanSounds::Begin(SoundNo::PLOX_VOICE_0088);
    Base2D::In2D(m_CmnCardScan);
    Base2D::In2D(m_TrialButton);
    Base2D::In2D(m_Guide01);
    m_IsTrial = false;
    m_Jobno = JOBNO::SCAN;
}

void BeltScanSetScript::Scan() {
    CmnCardScanScript& reader = *m_CmnCardScanScript;
    Base2D::Out2D(m_BeltStart_R05_00);
    reader.BarcodeScanUpdate();
    for (const int side : {0, 1}) {
        // In a trial the rows come from fixed codes, so the reader has read nothing for them and
        // its success flag is set by hand below.
        m_ScanDataTbl[side] = m_IsTrial ? CardListDBMgr::I()->GetCardListData(kTrialCardCodes[side])
                                        : reader.ReadDataRow().at(side);
    }
    if (m_IsTrial) reader.SetIsBarcodeSuccess(true);
    m_Guide01->ChangeTexture(m_ScanDataTbl[0], m_ScanDataTbl[1]);
    // The order counts: if the left side is refused, the right one is not looked at, and as its
    // text is not yet stored it gets its answer on a later update.
    if (AnswerNewText(0) && AnswerNewText(1) && reader.IsBarcodeSuccess()) TakePair();
}

bool BeltScanSetScript::AnswerNewText(int side) {
    const std::string text = m_CmnCardScanScript->OldBarcodeStrList()[side];
    // "NONE" is an empty side. A text already answered passes silently, so a card held before the
    // camera sounds once and not on every update.
    if (text == "NONE" || text == m_OldBarcodeStrList[side]) return true;
    m_OldBarcodeStrList[side] = text;
    if (CardListDBMgr::GetBarcodeFromString(text) != BARCODE::NONE) {
        ScanSounds::Accept();
        return true;
    }
    ScanSounds::Refuse();
    side == 0 ? m_Guide01->PlayCardNG_L() : m_Guide01->PlayCardNG_R();
    m_CmnCardScanScript->ClearScanBarcord(side);
    return false;
}

void BeltScanSetScript::TakePair() {
    const ResultRow& left = *m_ScanDataTbl[0];
    const ResultRow& right = *m_ScanDataTbl[1];
    ScanSounds::End();
    m_Guide01->PlaySuccess();
    Base2D::Out2D(m_TrialButton);

    m_GetStampData = StampOf(left, right);
    m_isBestMatch = m_GetStampData != nullptr;
    m_isActStampGet = false;
    if (m_isBestMatch) ReleaseStamp();
    // Read after ReleaseStamp, which may put another stamp in place of the one found.
    const std::string key = m_isBestMatch ? m_GetStampData->Text("Value") : "NONE";
    if (m_isBestMatch) m_BeltSuccess2D_R05_00->ChangeTexture(left, right, key);
    if (m_BeltScan_R05_00) m_BeltScan_R05_00->ChangeTexture(left, right, key);

    m_BGM_Volume = SoundManager::I()->GetVolumeBGM();
    SoundManager::I()->SetVolumeBGM(*m_BGM_Volume * kMusicUnderBelt);
    m_Jobno = JOBNO::SCAN_SUCCESS;
}

/// A stamp that has nothing more to give may name another, which then takes its place.
void BeltScanSetScript::ReleaseStamp() {
    const std::string next = m_GetStampData->Text("UnLockStamp");
    if (!CanBeReleased(*m_GetStampData) && next != "NONE") {
        // Goes one link and no further: if A is released and names B, B is taken, even when it has
        // nothing to give either. A name without a row leaves A in place.
        if (const SharedRow stamp = RequiredRow(DB_TBL_NAME::STAMP, next)) m_GetStampData = stamp;
    }
    // The database is asked to release the stamp only if it can be released, and its answer
    // decides whether there is a celebration.
    m_isActStampGet = CanBeReleased(*m_GetStampData) &&
                      CardListDBMgr::I()->UpdateReleaseStamp(m_GetStampData->Text("Value"));
}

void BeltScanSetScript::FinishBelt() {
    if (m_isBestMatch) {
        Base2D::Out2D(m_BeltScan_R05_00);
        m_Jobno = JOBNO::BELT_SUCCESS_2D;
        return;
    }
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0040);
    if (m_BeltScan_R05_00) m_BeltScan_R05_00->Rainbow();
    m_Jobno = JOBNO::RAINBOW_WAIT;
}

void BeltScanSetScript::CelebrateStamp() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0019);
    ScanSounds::Say(SoundNo::PLOX_VOICE_0041);
    // Brings the music back early. That empties m_BGM_Volume, so the call in ResumeScan then does
    // nothing.
    RestoreMusic();
    m_BeltSuccess2D_R05_00->PlayGet();
    m_Jobno = JOBNO::BELT_SUCCESS_2D_OUT_WAIT;
}

void BeltScanSetScript::ResumeScan() {
    ScanSounds::Begin(SoundNo::PLOX_VOICE_0088);
    // The answered texts must go along with the reader's, or the same card put in again would pass
    // without its sound.
    ForgetPair();
    m_CmnCardScanScript->ClearScanBarcord(CmnCardScanScript::kAllSlots);
    m_Guide01->In();
    Base2D::In2D(m_TrialButton);
    // Otherwise the next Scan would take the trial cards again at once.
    m_IsTrial = false;
    RestoreMusic();
    m_Jobno = JOBNO::SCAN;
}

void BeltScanSetScript::ForgetPair() {
    m_ScanDataTbl = {};
    m_OldBarcodeStrList = {};
    m_GetStampData = nullptr;
}

void BeltScanSetScript::TakeBeltOut() {
    Base2D::Out2D(m_BeltBG);
    Base2D::Out2D(m_BeltScan_R05_00);
    Base2D::Out2D(m_BeltSuccess2D_R05_00);
}

void BeltScanSetScript::RestoreMusic() {
    // The exchange empties the kept level, so it is set back once and Out2D may call this at any
    // step. A later call cannot overwrite a level chosen since.
    if (const auto level = std::exchange(m_BGM_Volume, std::nullopt)) SoundManager::I()->SetVolumeBGM(*level);
}
