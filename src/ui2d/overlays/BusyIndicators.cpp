/*
 * Plays one looping state on In and hides at once on Out.
 */
#include "ui2d/overlays/BusyIndicators.h"

void BusyIndicator::InOriginal() {
    Play("IN");
    ChangeJob(m_Job_In);
}

void BusyIndicator::OutOriginal() {
    SetVisible(false);
    ChangeJob(m_Job_Out);
}
