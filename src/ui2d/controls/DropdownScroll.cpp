/*
 * Scrolls a dropdown's list to the selected item when it starts, working from the heights of
 * viewport, content and item. The base takes these parts from its reflected fields, while the
 * derived class looks them up in the node tree and then runs the same calculation.
 */
#include "ui2d/controls/DropdownScroll.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"

void DropdownScroll::Reflect(engine::Type<DropdownScroll>& type) {
    type.Field("m_Dropdown", &DropdownScroll::m_Dropdown);
    type.Field("m_ScrollRect", &DropdownScroll::m_ScrollRect);
    type.Field("m_Viewport", &DropdownScroll::m_Viewport);
    type.Field("m_ContentArea", &DropdownScroll::m_ContentArea);
    type.Field("m_ContentItem", &DropdownScroll::m_ContentItem);
}

void DropdownScroll::OnStart() {
    if (!m_Dropdown || !m_ScrollRect || !m_Viewport || !m_ContentArea || !m_ContentItem) return;
    const float hidden = m_ContentArea->Size().y - m_Viewport->Size().y;
    const float above = m_ContentItem->Size().y * static_cast<float>(m_Dropdown->Value());
    // Position 1 is the top. With content 500, viewport 200 and items 50 high, value 3 has 150
    // above it of 300 hidden, giving 0.5. Content that fits stays at the top, which also avoids
    // dividing by zero.
    m_ScrollRect->SetVerticalNormalizedPosition(hidden > 0.0f ? 1.0f - engine::Clamp01(above / hidden)
                                                              : 1.0f);
}

void DropdownScrollBarAdjuster::OnStart() {
    const auto rectAt = [this](std::string_view path) {
        const engine::SceneNode* node = Node()->Find(path);
        return node ? node->GetRect() : nullptr;
    };
    m_Dropdown = Node()->GetComponentInParents<engine::Dropdown>();
    m_ScrollRect = GetComponent<engine::ScrollView>();
    m_Viewport = rectAt("Viewport");
    m_ContentArea = rectAt("Viewport/Content");
    m_ContentItem = rectAt("Viewport/Content/Item");
    // Comes last, as the base gives up if a part is still null.
    DropdownScroll::OnStart();
}
