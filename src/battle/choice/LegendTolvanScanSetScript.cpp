/*
 * Scans for the single card that summons a legend and reports the choice once it is found. In2D()
 * sets the wanted card and starts the camera. OnUpdate() then brings the panels in, scans on each
 * update and winds down through END and END_WAIT to INIT, where the accepted card is cleared.
 */
#include "battle/choice/LegendTolvanScanSetScript.h"

#include "cards/scan/ScanGuides.h"
#include "cards/scan/ScanSounds.h"
#include "sound/SoundNo.h"
#include "ui2d/display/Cmn2DScript.h"

void LegendTolvanScanSetScript::Reflect(engine::Type<LegendTolvanScanSetScript>& type) {
    type.Base<TolvanScanSetBase>();
    type.Field("m_Guide00", &LegendTolvanScanSetScript::m_Guide00);
    type.Method("Out2D", &LegendTolvanScanSetScript::Out2D);
}

void LegendTolvanScanSetScript::In2D(CHAR_NO charNo, const std::string& nadrel1Str,
                                     const std::string& /*nadrel2Str*/, const std::string& toyCode1Str,
                                     const std::string& /*toyCode2Str*/) {
    if (!m_CmnCardScanScript) return;
    m_CharNo = charNo;
    m_stScanInfo = {nadrel1Str, toyCode1Str};
    // Only the found mark is reset; the two strings just assigned stay.
    m_stScanInfo.init();
    m_OldBarcodeStrList.fill("NONE");
    ScanSounds::Begin(SoundNo::PLOX_VOICE_0089);
    StartCamera(CmnCardScanScript::SCAN_MODE::SINGLE, m_Guide00);
    if (m_ScanGuideDialog) {
        m_ScanGuideDialog->ChangeTexture_CharNo(charNo);
        m_ScanGuideDialog->ChangeTexture_Nadrel(nadrel1Str);
    }
    m_Jobno = JOBNO::SCAN_IN;
}

void LegendTolvanScanSetScript::Out2D() {
    Close(m_Guide00);
    m_Jobno = JOBNO::END;
}

void LegendTolvanScanSetScript::OnUpdate() {
    if (!m_CmnCardScanScript) return;
    switch (m_Jobno) {
        case JOBNO::INIT: m_ScanDataTbl = {}; break;
        case JOBNO::SCAN_IN:
            BringPanelsIn(m_Guide00);
            m_Jobno = JOBNO::SCAN;
            break;
        case JOBNO::SCAN:
            // Scanning holds off until the guide has come in, so no card is answered before the
            // player can see the guide.
            if (Base2D::IsInEnd2D(m_Guide00)) Scan();
            break;
        case JOBNO::END: m_Jobno = JOBNO::END_WAIT; break;
        case JOBNO::END_WAIT: m_Jobno = JOBNO::INIT; break;
    }
    AdvanceJobTime();
}

void LegendTolvanScanSetScript::Scan() {
    m_CmnCardScanScript->BarcodeScanUpdate();
    const SharedRow& card = m_CmnCardScanScript->ReadDataRow().at(0);
    // Only the creature's number is compared, so the toy code in m_stScanInfo has no say here.
    if (card->Text("NadrelNo") != m_stScanInfo.nadrelStr) return RefuseNewCode();
    m_stScanInfo.isScan = true;
    m_ScanDataTbl[0] = card;
    // A matching card is not enough: until the scanner reports success too, the job stays at SCAN
    // and the next update tries again.
    if (!m_CmnCardScanScript->IsBarcodeSuccess()) return;

    ScanSounds::End();
    ScanSounds::Accept();
    TakePromptsOut();
    m_Guide00->PlaySuccess();
    Choose(true);
    m_Jobno = JOBNO::END;
}

void LegendTolvanScanSetScript::RefuseNewCode() {
    const std::string code = m_CmnCardScanScript->OldBarcodeStrList()[0];
    // A card held in view is refused once. "NONE" is skipped without being stored, so the codes A,
    // "NONE", A give one refusal, and A, B, A give three.
    if (code == "NONE" || code == m_OldBarcodeStrList[0]) return;
    m_OldBarcodeStrList[0] = code;
    ScanSounds::Refuse();
    m_Guide00->PlayNG(CcokpitMobileCardScanGuide00Script::MSG_NG::_NOT_USE);
    m_CmnCardScanScript->ClearScanBarcord(0);
}
