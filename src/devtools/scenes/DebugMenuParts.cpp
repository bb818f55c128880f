#include "devtools/scenes/DebugMenuParts.h"

#include "app/GameArchive.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

void Debug_AutoPlay::Reflect(engine::Type<Debug_AutoPlay>& type) {
    type.Field("m_Toggle", &Debug_AutoPlay::m_Toggle);
}

bool Debug_AutoPlay::isAutoPlay() const {
    return m_Toggle && m_Toggle->IsOn();
}

void Debug_CardScan::Reflect(engine::Type<Debug_CardScan>& type) {
    type.Field("m_Dropdown", &Debug_CardScan::m_Dropdown);
    type.Method("setDecide", &Debug_CardScan::setDecide);
}

void Debug_CardScan::Init() {
    if (std::exchange(isInit, true)) return;
    if (!CardListDBMgr::IsExists()) CardListDBMgr::OnBeforeSceneLoadRuntimeMethod();
    if (!GameArchive::IsExists()) GameArchive::OnBeforeSceneLoadRuntimeMethod();
}

void Debug_CardScan::SetActive(bool isActive) {
    m_Dropdown->SetValue(0);
    Node()->SetActive(isActive);
}

void Debug_DropdownScroll::Reflect(engine::Type<Debug_DropdownScroll>& type) {
    type.Field("m_Dropdown", &Debug_DropdownScroll::m_Dropdown);
    type.Field("m_ScrollRect", &Debug_DropdownScroll::m_ScrollRect);
    type.Field("m_Viewport", &Debug_DropdownScroll::m_Viewport);
    type.Field("m_ContentArea", &Debug_DropdownScroll::m_ContentArea);
    type.Field("m_ContentItem", &Debug_DropdownScroll::m_ContentItem);
}

void Debug_DropdownScroll::OnStart() {
    const float range = m_ContentArea->Size().y - m_Viewport->Size().y;
    const float above = m_ContentItem->Size().y * static_cast<float>(m_Dropdown->Value());
    m_ScrollRect->SetVerticalNormalizedPosition(range > 0.0f ? 1.0f - engine::Clamp01(above / range) : 1.0f);
}
