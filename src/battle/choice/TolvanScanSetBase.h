#pragma once

#include "battle/choice/OnClick_TolvanSelectEvent.h"
#include "cards/scan/CmnCardScanScript.h"

class Base2D;
class Cmn2DScript;

/// What the two hero scans share: the camera, the panels around it, and the way out without cards.
///
/// After a choice everything stays as it is, camera and hidden stage included, until the scene is unloaded.
class TolvanScanSetBase : public engine::Component {
public:
    static void Reflect(engine::Type<TolvanScanSetBase>& type);

    /// The hero fights untransformed.
    void OnClick_SkipButton() { Choose(false); }

protected:
    /// Hides the panels and the stage, and starts the camera with empty slots.
    void StartCamera(CmnCardScanScript::SCAN_MODE mode, Base2D* guide);
    void BringPanelsIn(Base2D* guide);
    /// Once the cards are read, there is nothing more to ask for or to press.
    void TakePromptsOut();
    /// Back to the stage. The guide dialog is for the back button to take out.
    void Close(Base2D* guide);
    void Choose(bool isHensin) { m_OnClick_TolvanSelect.Invoke(m_CharNo, isHensin); }

    engine::Ref<CmnCardScanScript> m_CmnCardScanScript;
    engine::Ref<Cmn2DScript> m_ScanGuideDialog;  ///< Shows the hero and the cards to scan.
    CHAR_NO m_CharNo = CHAR_NO::NONE;

private:
    engine::Ref<Cmn2DScript> m_CmnCardScan;      ///< Around the camera's picture.
    engine::Ref<Cmn2DScript> m_ScanGuideButton;  ///< Back and skip.
    OnClick_TolvanSelectEvent m_OnClick_TolvanSelect;
};
