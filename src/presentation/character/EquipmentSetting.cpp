#include "presentation/character/EquipmentSetting.h"

#include "engine/animation/AnimationClip.h"

void EquipmentSetting::NormalMotion::Reflect(engine::Type<NormalMotion>& type) {
    type.Field("m_AnimationClip", &NormalMotion::m_AnimationClip);
    type.Field("m_LoopAnimationClip", &NormalMotion::m_LoopAnimationClip);
}

void EquipmentSetting::StateElem::Reflect(engine::Type<StateElem>& type) {
    type.Field("m_StateName", &StateElem::m_StateName);
    type.Field("m_ActiveModels", &StateElem::m_ActiveModels);
    type.Field("m_NormalMotions", &StateElem::m_NormalMotions);
}

void EquipmentSetting::StateElem::SetVisible(bool isVisible) const {
    for (const auto& model : m_ActiveModels) {
        if (model) model->SetActive(isVisible);
    }
}

void EquipmentSetting::Reflect(engine::Type<EquipmentSetting>& type) {
    type.Field("m_AnimationModels", &EquipmentSetting::m_AnimationModels);
    type.Field("m_States", &EquipmentSetting::m_States);
    type.Field("m_FieldScale", &EquipmentSetting::m_FieldScale);
    type.Field("m_CurrentIndex", &EquipmentSetting::m_CurrentIndex);
}

void EquipmentSetting::SetIndex(int idx) {
    m_CurrentIndex = std::max(idx, -1);
    if (!m_States.empty()) m_CurrentIndex = std::min(m_CurrentIndex, GetIndexCount() - 1);
    UpdateVisible();
}

void EquipmentSetting::UpdateVisible() {
    if (m_States.empty() || m_CurrentIndex == m_PrevIndex) return;
    // The current state comes last, so that a model which it shares with another is shown.
    const int current = std::max(m_CurrentIndex, -1);
    for (int step = 1; step <= GetIndexCount(); ++step) {
        const int index = (current + step) % GetIndexCount();
        m_States[index].SetVisible(current == -1 || index == current);
    }
    m_PrevIndex = m_CurrentIndex;
}

const EquipmentSetting::StateElem* EquipmentSetting::FindState(int equipIndex) const {
    if (m_States.empty()) return nullptr;
    return &m_States[std::clamp(equipIndex < 0 ? m_CurrentIndex : equipIndex, 0, GetIndexCount() - 1)];
}

EquipmentSetting::NormalMotion EquipmentSetting::MotionOf(int motion, int equipIndex) const {
    const StateElem* const state = FindState(equipIndex);
    if (!state || motion < 0 || motion >= std::ssize(state->m_NormalMotions)) return {};
    return state->m_NormalMotions[motion];
}

std::string EquipmentSetting::GetName(int equipIndex) const {
    const StateElem* const state = FindState(equipIndex);
    return state ? state->m_StateName : std::string();
}

std::shared_ptr<engine::AnimationClip> EquipmentSetting::GetNormalMotionClip(int motion,
                                                                             int equipIndex) const {
    return MotionOf(motion, equipIndex).m_AnimationClip;
}

std::shared_ptr<engine::AnimationClip> EquipmentSetting::GetNormalMotionLoopClip(int motion,
                                                                                 int equipIndex) const {
    return MotionOf(motion, equipIndex).m_LoopAnimationClip;
}
