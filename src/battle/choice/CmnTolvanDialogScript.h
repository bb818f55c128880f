#pragma once

#include "ui2d/display/Cmn2DScript.h"

class LegendTolvanScanSetScript;
class NewTolvanScanSetScript;

/// Shows a hero with the creatures whose cards summon it, and starts its scan.
class CmnTolvanDialogScript : public Cmn2DScript {
public:
    static void Reflect(engine::Type<CmnTolvanDialogScript>& type);

    void ChangeTexture(CHAR_NO charNo, const std::string& nadrel1Str, const std::string& nadrel2Str,
                       const std::string& toyCode1Str, const std::string& toyCode2Str,
                       const std::string& beltType);
    void OnClick_YesButton();

private:
    void Job_Loop() override;

    engine::Ref<NewTolvanScanSetScript> m_NewTolvanScanSetScript;
    engine::Ref<LegendTolvanScanSetScript> m_LegendTolvanScanSetScript;  ///< Used only without the other.

    CHAR_NO m_CharNo = CHAR_NO::NONE;
    std::string m_Nadrel1Str;
    std::string m_Nadrel2Str;
    std::string m_ToyCode1Str;
    std::string m_ToyCode2Str;
    std::string m_BeltTypeStr;
};
