/*
 * Takes a scanned pair through the belt in three polled steps: the belt comes in, the swipe is
 * offered, and the done swipe turns it. A step returns false until its condition holds, then acts
 * and returns true, on which RunBeltStep moves the job on, so the actions run once per pass.
 * Multi-touch is switched on for the third step and off again at its end.
 */
#include "cards/scan/BeltStage.h"

#include "cards/scan/BeltScan_R05_00Script.h"
#include "cards/scan/ScanGuides.h"
#include "engine/device/Input.h"
#include "engine/scene/Reflect.h"
#include "ui2d/display/Cmn2DScript.h"

namespace {

constexpr float kSuccessSeconds = 1.0f;

}  // namespace

void BeltStage::Reflect(engine::Type<BeltStage>& type) {
    type.Field("PLAY_TIME", &BeltStage::PLAY_TIME);
    type.Field("SWIPE_MOVE_POW", &BeltStage::SWIPE_MOVE_POW);
    type.Field("m_Guide01", &BeltStage::m_Guide01);
    type.Field("m_BeltBG", &BeltStage::m_BeltBG);
    type.Field("m_BeltStart_R05_00", &BeltStage::m_BeltStart_R05_00);
    type.Field("m_BeltScan_R05_00", &BeltStage::m_BeltScan_R05_00);
    type.Field("m_SwipeGuide", &BeltStage::m_SwipeGuide);
}

bool BeltStage::BringBeltIn(float jobTime) {
    if (jobTime < kSuccessSeconds || !Base2D::IsLoadEndTex(m_BeltScan_R05_00)) return false;
    Base2D::In2D(m_BeltBG);
    Base2D::In2D(m_BeltScan_R05_00);
    m_Guide01->PlayCardOut();
    return true;
}

bool BeltStage::OfferSwipe() {
    if (!Base2D::IsInEnd2D(m_BeltScan_R05_00)) return false;
    engine::Input::SetMultiTouch(true);
    m_Swipe.Clear();
    Base2D::In2D(m_SwipeGuide);
    return true;
}

bool BeltStage::TurnOnSwipe() {
    if (!m_Swipe.Update(SWIPE_MOVE_POW, PLAY_TIME)) return false;
    Base2D::Out2D(m_SwipeGuide);
    if (m_BeltScan_R05_00) m_BeltScan_R05_00->Swivlon();
    engine::Input::SetMultiTouch(false);
    return true;
}

bool BeltStage::IsBeltTurned() const {
    // With no belt there is nothing to wait for. IsSwivlonEnd is also true before the turn starts,
    // so ask only after TurnOnSwipe has succeeded.
    return !m_BeltScan_R05_00 || m_BeltScan_R05_00->IsSwivlonEnd();
}
