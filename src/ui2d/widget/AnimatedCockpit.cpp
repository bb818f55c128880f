/*
 * Ties the In and Out steps of a cockpit to two animator states. InitOriginal registers the state
 * names under fixed keys, the Original methods play a state and choose its job, and that job polls
 * for the animation's end before it moves on to Loop or End.
 */
#include "ui2d/widget/AnimatedCockpit.h"

void AnimatedCockpit::Reflect(engine::Type<AnimatedCockpit>& type) {
    type.Base<CockpitBase>();
    type.Field("m_InName", &AnimatedCockpit::m_InName);
    type.Field("m_OutName", &AnimatedCockpit::m_OutName);
}

void AnimatedCockpit::InitOriginal() {
    AddAnimatorState("IN", m_InName);
    AddAnimatorState("OUT", m_OutName);
}

void AnimatedCockpit::InOriginal() {
    Play("IN");
    ChangeJob(m_Job_In);
}

void AnimatedCockpit::OutOriginal() {
    Play("OUT");
    ChangeJob(m_Job_Out);
}

void AnimatedCockpit::Job_In() {
    if (IsAnimationEnd()) ChangeJob(m_Job_Loop);
}

void AnimatedCockpit::Job_Out() {
    if (IsAnimationEnd()) ChangeJob(m_Job_End);
}
