/*
 * Switches the belt tab between its select panel and the stamp list, bringing one in as the other
 * goes out. In2D and Out2D set the step, and OnUpdate carries it on, from an INIT step to UPDATE
 * or from END through END_WAIT to IDLE.
 */
#include "cards/binder/BeltSetScript.h"

#include "cards/binder/StampSetScript.h"
#include "ui2d/display/Cmn2DScript.h"

void BeltSetScript::Reflect(engine::Type<BeltSetScript>& type) {
    type.Field("m_Cmn2D_BeltSelectSet", &BeltSetScript::m_Cmn2D_BeltSelectSet);
    type.Field("m_StampSet", &BeltSetScript::m_StampSet);
    type.Method("InStampSelect", &BeltSetScript::InStampSelect);
    type.Method("InStampList", &BeltSetScript::InStampList);
}

void BeltSetScript::In2D() {
    // The exchange clears the flag as it reads it, so INIT_FIRST comes up at the first opening and
    // INIT at later ones.
    m_Jobno = std::exchange(m_IsFirst, false) ? JOBNO::INIT_FIRST : JOBNO::INIT;
    InStampSelect();
}

void BeltSetScript::Out2D() {
    m_Jobno = JOBNO::END;
    // Both panels are sent out, whichever of them is showing.
    Base2D::Out2D(m_Cmn2D_BeltSelectSet);
    m_StampSet->Out2D();
}

void BeltSetScript::InStampSelect() {
    m_StampSet->Out2D();
    Base2D::In2D(m_Cmn2D_BeltSelectSet);
}

void BeltSetScript::InStampList() {
    m_StampSet->In2D();
    Base2D::Out2D(m_Cmn2D_BeltSelectSet);
}

void BeltSetScript::OnUpdate() {
    switch (m_Jobno) {
        case JOBNO::INIT_FIRST:
        case JOBNO::INIT: m_Jobno = JOBNO::UPDATE; break;
        case JOBNO::END: m_Jobno = JOBNO::END_WAIT; break;
        case JOBNO::END_WAIT: m_Jobno = JOBNO::IDLE; break;
        case JOBNO::IDLE:
        case JOBNO::UPDATE: break;
    }
    // This runs after the switch, so a step entered in this frame starts with a time of 0.
    AdvanceJobTime();
}
