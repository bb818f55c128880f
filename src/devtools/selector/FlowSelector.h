#pragma once

#include "core/flow/FlowBase.h"

enum class FlowSelectorJob { INIT, LOAD, LOAD_WAIT, VIEW, END, END_WAIT };

/// The developers' scene that lists the flows. Its menu works by itself.
class FlowSelector : public FlowBase<FlowSelectorJob> {
public:
    /// Changes to this scene once power-on is over, for the listed flows need what that loads.
    static void OpenAfterPowerOn();

private:
    void FlowJob(JOBNO Jobno) override;
};
