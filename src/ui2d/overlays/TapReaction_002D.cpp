/*
 * Starts the ripple and ends its job once the animator has left "IN".
 */
#include "ui2d/overlays/TapReaction_002D.h"

void TapReaction_002D::InOriginal() {
    Play("IN", BASE_LAYER);
    ChangeJob(m_Job_In);
}

void TapReaction_002D::Job_In() {
    // At job time zero the state just requested may not be current yet, so the test waits for a
    // later step.
    if (JobTimer() <= 0.0f || IsSameAnimatorState("IN", BASE_LAYER)) return;
    SetVisible(false);
    ChangeJob(m_Job_End);
}
