/*
 * Passes through its loading jobs without waiting for anything and asks for the title flow.
 * FlowStart collects the scene's widgets and hides the loading parent, and FlowUpdate turns the
 * loading icon independently of the jobs.
 */
#include "app/boot/FlowStartup.h"

#include "app/boot/NotchSpinner.h"
#include "core/flow/FlowController.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

void FlowStartup::FlowStart() {
    using enum FlowStartupObjectBinder::OBJECT_BINDER;
    m_Binder = SceneObjectBinder<FlowStartupObjectBinder>();
    // Without a binder the references stay null. FlowUpdate can still run, because TurnSpinner
    // returns at once on a null node.
    if (!m_Binder) return;
    m_TextFormL = m_Binder->Get<engine::Text>(TEXT_L);
    m_TextFormR = m_Binder->Get<engine::Text>(TEXT_R);
    m_TextFormBackupMsg = m_Binder->Get<engine::Text>(TEXT_BACKUP_MSG);
    m_TextFormNotice = m_Binder->Get<engine::Text>(TEXT_NOTICE);
    m_SliderNotice = m_Binder->Get<engine::Slider>(TEXT_NOTICE_SLIDER);
    m_LoadingParent = m_Binder->Get(LOADING_PARENT);
    m_TransformLoadingIcon = m_Binder->Get(LOADING_ICON);
    if (m_LoadingParent) m_LoadingParent->SetActive(false);
}

void FlowStartup::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD: return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT: return ChangeJob(JOBNO::END);
        case JOBNO::END:
            FlowController::I()->ChangeFlow(FLOW::TITLE_MOBILE);
            // Moving on to END_WAIT keeps ChangeFlow from being called a second time.
            return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::END_WAIT: return;
    }
}

void FlowStartup::FlowUpdate() {
    TurnSpinner(m_TransformLoadingIcon, m_LoadingIconTimer);
}
