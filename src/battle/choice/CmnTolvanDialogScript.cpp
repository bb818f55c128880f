/*
 * Shows the chosen hero and keeps its scan data until the player confirms. ChangeTexture must come
 * before the Yes button, which passes the stored values on to whichever scan set is connected.
 * Meanwhile Job_Loop speaks the request to scan.
 */
#include "battle/choice/CmnTolvanDialogScript.h"

#include "battle/BattleSound.h"
#include "battle/choice/LegendTolvanScanSetScript.h"
#include "battle/choice/NewTolvanScanSetScript.h"

void CmnTolvanDialogScript::Reflect(engine::Type<CmnTolvanDialogScript>& type) {
    type.Base<Cmn2DScript>();
    type.Field("m_NewTolvanScanSetScript", &CmnTolvanDialogScript::m_NewTolvanScanSetScript);
    type.Field("m_LegendTolvanScanSetScript", &CmnTolvanDialogScript::m_LegendTolvanScanSetScript);
    type.Method("OnClick_YesButton", &CmnTolvanDialogScript::OnClick_YesButton);
}

void CmnTolvanDialogScript::ChangeTexture(CHAR_NO charNo, const std::string& nadrel1Str,
                                          const std::string& nadrel2Str, const std::string& toyCode1Str,
                                          const std::string& toyCode2Str, const std::string& beltType) {
    // Kept as copies, since the Yes button comes long after this call has returned.
    m_CharNo = charNo;
    m_Nadrel1Str = nadrel1Str;
    m_Nadrel2Str = nadrel2Str;
    m_ToyCode1Str = toyCode1Str;
    m_ToyCode2Str = toyCode2Str;
    m_BeltTypeStr = beltType;
    ChangeTexture_CharNo(charNo, "NONE", "NONE", true);
    ShowMaterials(nadrel1Str, nadrel2Str);
}

/// The request to scan follows the question that opened the dialog.
void CmnTolvanDialogScript::Job_Loop() {
    // Enabled ahead of the voice test, so the player can answer while the question is still being
    // spoken.
    SetButtonInteractable(true);
    if (BattleSound::Manager().IsPlayingVoice(SoundNo::PLOX_VOICE_0047)) return;
    BattleSound::Manager().PlayVoice(SoundNo::PLOX_VOICE_0046);
    // Ends the polling once the request has been spoken; otherwise the voice would be started
    // again on each pass.
    m_EnableUpdateFunc = false;
}

void CmnTolvanDialogScript::OnClick_YesButton() {
    // The new set wins when both are connected. Only it receives the belt type.
    if (m_NewTolvanScanSetScript) {
        m_NewTolvanScanSetScript->In2D(m_CharNo, m_Nadrel1Str, m_Nadrel2Str, m_ToyCode1Str, m_ToyCode2Str,
                                       m_BeltTypeStr);
    } else if (m_LegendTolvanScanSetScript) {
        m_LegendTolvanScanSetScript->In2D(m_CharNo, m_Nadrel1Str, m_Nadrel2Str, m_ToyCode1Str, m_ToyCode2Str);
    }
    // The dialog closes in every case, even with no scan set connected.
    Out();
}
