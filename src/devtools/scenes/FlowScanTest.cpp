/*
 * Runs a card reader in a loop of jobs. INIT passes on to LOAD, which sets single scan mode and
 * calls CameraIn; LOAD_WAIT clears the slots and brings the 2D display in; UPDATE then polls the
 * reader. FlowAwake gets the binder through which FlowStart looks up the components, so it has to
 * run first.
 */
#include "devtools/scenes/FlowScanTest.h"

#include "cards/database/CardListDBMgr.h"
#include "cards/scan/CmnCardScanScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/layers/QelPipelineCameraUtil.h"

void FlowScanTest::Reflect(engine::Type<FlowScanTest>& type) {
    type.Base<FlowBaseSeal>();
    type.Field("m_Camera", &FlowScanTest::m_Camera);
}

void FlowScanTest::FlowAwake() {
    m_Binder = SceneObjectBinder<FlowScanTestObjectBinder>();
    CardListDBMgr::I()->SetUpDB();
}

void FlowScanTest::FlowStart() {
    QelEngineBase::QelPipelineCameraUtil::AddFindUISetCamera(m_Camera);
    // The SCAN slot yields two components: the script that reads, and the Cmn2DScript that is
    // handed to In2D.
    m_CmnCardScanScript = m_Binder->Get<CmnCardScanScript>(FlowScanTestObjectBinder::SCAN);
    m_CmnCardScan = m_Binder->Get<Cmn2DScript>(FlowScanTestObjectBinder::SCAN);
    m_text = m_Binder->Get<engine::RichTextLabel>(FlowScanTestObjectBinder::TEXT);
}

void FlowScanTest::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD:
            m_CmnCardScanScript->SetScanMode(CmnCardScanScript::SCAN_MODE::SINGLE);
            m_CmnCardScanScript->CameraIn();
            return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT:
            m_CmnCardScanScript->ClearScanBarcord(CmnCardScanScript::kAllSlots);
            Base2D::In2D(m_CmnCardScan);
            return ChangeJob(JOBNO::UPDATE);
        case JOBNO::UPDATE:
            m_CmnCardScanScript->BarcodeScanUpdate();
            // A successful scan is cleared at once, so the next poll starts with empty slots. The
            // job stays UPDATE.
            if (m_CmnCardScanScript->IsBarcodeSuccess())
                m_CmnCardScanScript->ClearScanBarcord(CmnCardScanScript::kAllSlots);
            return;
        case JOBNO::END: return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::END_WAIT: return;
    }
}
