/*
 * Registers one entry animation for each turning direction and a shared one for leaving; In picks
 * the entry by m_IsVtH. Each entry's name is both key and animator state, so Play must use the
 * same field.
 */
#include "ui2d/overlays/CmnScreenRotationScript.h"

void CmnScreenRotationScript::Reflect(engine::Type<CmnScreenRotationScript>& type) {
    type.Base<AnimatedCockpit>();
    type.Field("m_VtH_InName", &CmnScreenRotationScript::m_VtH_InName);
    type.Field("m_HtV_InName", &CmnScreenRotationScript::m_HtV_InName);
    type.Field("m_IsVtH", &CmnScreenRotationScript::m_IsVtH);
}

void CmnScreenRotationScript::InitOriginal() {
    AddAnimatorState(m_VtH_InName, m_VtH_InName);
    AddAnimatorState(m_HtV_InName, m_HtV_InName);
    AddAnimatorState("OUT", m_OutName);
}

void CmnScreenRotationScript::InOriginal() {
    Play(m_IsVtH ? m_VtH_InName : m_HtV_InName);
    ChangeJob(m_Job_In);
}
