/*
 * Switches the input of a covered sub-scene off and back on, and looks up entries of the stack.
 */
#include "core/flow/AdditiveFlowStack.h"

#include "engine/ui/Canvas.h"

void AdditiveFlowStack::Data::DisableRaycasters() const {
    for (const RaycasterInfo& info : RaycasterList) {
        if (info.Raycaster) info.Raycaster->SetEnabled(false);
    }
}

void AdditiveFlowStack::Data::RestoreRaycasters() const {
    for (const RaycasterInfo& info : RaycasterList) {
        // Restores the recorded state, so a raycaster that was off when its scene had loaded stays
        // off.
        if (info.Raycaster) info.Raycaster->SetEnabled(info.BeforeEnable);
    }
}

AdditiveFlowStack::Entry AdditiveFlowStack::Pop() {
    Entry top = Peek();
    // `top` shares ownership, so the entry outlives its removal.
    if (top) m_List.pop_back();
    return top;
}

AdditiveFlowStack::Entry AdditiveFlowStack::GetData(const ASSET_PATH& t) const {
    for (const Entry& entry : m_List) {
        if (entry->Flow.Equals(t)) return entry;
    }
    return nullptr;
}
