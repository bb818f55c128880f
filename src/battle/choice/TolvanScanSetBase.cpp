/*
 * Runs the parts of a hero scan in the order a derived class asks for: hide the panels and start
 * the camera, bring the panels in, take the prompts out once cards are read, or close and return
 * to the stage. The derived class passes its own guide panel to each step that moves it. Hiding
 * the stage in StartCamera is undone in Close.
 */
#include "battle/choice/TolvanScanSetBase.h"

#include "app/GameArchive.h"
#include "battle/state/BattleMgr.h"
#include "cards/scan/ScanSounds.h"
#include "ui2d/display/Cmn2DScript.h"

namespace {

void ShowStage(bool isVisible) {
    // There may be no stage object, and then nothing is switched.
    if (const auto stage = GameArchive::I()->BattleMgr().Stage().StageObj()) stage->SetActive(isVisible);
}

}  // namespace

void TolvanScanSetBase::Reflect(engine::Type<TolvanScanSetBase>& type) {
    type.Field("m_CmnCardScanScript", &TolvanScanSetBase::m_CmnCardScanScript);
    type.Field("m_CmnCardScan", &TolvanScanSetBase::m_CmnCardScan);
    type.Field("m_ScanGuideButton", &TolvanScanSetBase::m_ScanGuideButton);
    type.Field("m_ScanGuideDialog", &TolvanScanSetBase::m_ScanGuideDialog);
    type.Field("m_OnClick_TolvanSelect", &TolvanScanSetBase::m_OnClick_TolvanSelect);
    type.Method("OnClick_SkipButton", &TolvanScanSetBase::OnClick_SkipButton);
}

void TolvanScanSetBase::StartCamera(CmnCardScanScript::SCAN_MODE mode, Base2D* guide) {
    // The element type is spelled out because the references and the plain pointer do not deduce
    // to a common one.
    for (Base2D* panel :
         std::initializer_list<Base2D*>{m_CmnCardScan, guide, m_ScanGuideButton, m_ScanGuideDialog}) {
        Base2D::SetVisible(panel, false);
    }
    m_CmnCardScanScript->SetScanMode(mode);
    m_CmnCardScanScript->CameraIn();
    m_CmnCardScanScript->ClearScanBarcord(CmnCardScanScript::kAllSlots);
    ShowStage(false);
}

void TolvanScanSetBase::BringPanelsIn(Base2D* guide) {
    Base2D::In2D(m_CmnCardScan);
    Base2D::In2D(guide);
    Base2D::In2D(m_ScanGuideButton);
    Base2D::In2D(m_ScanGuideDialog);
}

void TolvanScanSetBase::TakePromptsOut() {
    Base2D::Out2D(m_ScanGuideDialog);
    Base2D::Out2D(m_ScanGuideButton);
}

void TolvanScanSetBase::Close(Base2D* guide) {
    ScanSounds::End();
    Base2D::Out2D(m_CmnCardScan);
    Base2D::Out2D(guide);
    Base2D::Out2D(m_ScanGuideButton);
    if (m_CmnCardScanScript) m_CmnCardScanScript->CameraOut();
    ShowStage(true);
}
