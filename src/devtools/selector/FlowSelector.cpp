/*
 * Brings up the developers' selector: a routine waits for the mobile title flow to finish loading
 * before it changes scene, and the scene's own LOAD job then instantiates the menu.
 */
#include "devtools/selector/FlowSelector.h"

#include "app/GameArchive.h"
#include "core/flow/FlowController.h"
#include "devtools/selector/FlowSelectorMenu.h"

namespace {

// Looks once a frame and goes on only when the title is the current flow and its loading has
// ended; either alone is too early.
engine::Routine WaitAndOpen() {
    // Power-on ends with a change of scene, and the controller takes one change at a time.
    const auto flows = FlowController::I();
    while (FLOW::TITLE_MOBILE != flows->NowFlow() || !flows->IsLoadEndScene()) co_yield engine::NextFrame{};
    GameArchive::I()->ChangeFlowSelector();
}

}  // namespace

void FlowSelector::OpenAfterPowerOn() {
    GameArchive::I()->StartRoutine(WaitAndOpen());
}

void FlowSelector::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD: QelEngineBase::FlowSelectorMenu::Load(); return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT: return ChangeJob(JOBNO::VIEW);
        case JOBNO::END: return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::VIEW:
        case JOBNO::END_WAIT: return;
    }
}
