/*
 * Waits for WorldSystem to finish loading, loads the system resources through GameArchive and then
 * asks for the title flow. FlowStart looks up the text and spinner once, and FlowJob walks the
 * jobs in order. The waiting jobs turn the spinner while they poll.
 */
#include "app/boot/FlowPowerOn.h"

#include "app/GameArchive.h"
#include "app/boot/NotchSpinner.h"
#include "core/flow/FlowController.h"
#include "core/system/WorldSystem.h"
#include "engine/ui/Label.h"

void FlowPowerOn::FlowStart() {
    m_Spinner = SceneObjectBinder()->Get(FlowPowerOnObjectBinder::PROGRESSSPINNER);
    m_Text = SceneObjectBinder()->Get<engine::Text>(FlowPowerOnObjectBinder::TEXT);
}

void FlowPowerOn::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD:
            if (m_Text) m_Text->SetText("Now Loading");
            return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT:
            TurnSpinner(m_Spinner, m_BarTimer);
            if (!WorldSystem::I()->OnLoading()) ChangeJob(JOBNO::LOCAL_RESOURCE_LOAD);
            return;
        case JOBNO::LOCAL_RESOURCE_LOAD:
            // Starting the load has a job of its own, so the polling in the next job cannot start
            // it again.
            GameArchive::I()->LoadSystemAll();
            return ChangeJob(JOBNO::LOCAL_RESOURCE_LOAD_WAIT);
        case JOBNO::LOCAL_RESOURCE_LOAD_WAIT:
            TurnSpinner(m_Spinner, m_BarTimer);
            if (GameArchive::I()->IsLoadEnd()) ChangeJob(JOBNO::END);
            return;
        case JOBNO::END:
            FlowController::I()->ChangeFlow(FLOW::TITLE_MOBILE);
            return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::END_WAIT: return;
    }
}
