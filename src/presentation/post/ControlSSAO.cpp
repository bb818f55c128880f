/*
 * Passes the switch through to a shared render feature, which holds the on or off state itself,
 * and offers it to reflection as a property.
 */
#include "presentation/post/ControlSSAO.h"

#include "engine/render/RenderPass.h"

void ControlSSAO::Reflect(engine::Type<ControlSSAO>& type) {
    type.Field("m_SSAO", &ControlSSAO::m_SSAO);
    type.Property("isActive", &ControlSSAO::IsActiveSSAO, &ControlSSAO::SetActiveSSAO);
}

bool ControlSSAO::IsActiveSSAO() const {
    return m_SSAO && m_SSAO->IsActive();
}

void ControlSSAO::SetActiveSSAO(bool active) {
    if (m_SSAO) m_SSAO->SetActive(active);
}
