/*
 * Keeps a value and shows it as a handle whose start runs from 0 to 1 - m_Size along the track.
 * Pointer input inverts that mapping and goes through SetValue.
 */
#include "engine/ui/Scrollbar.h"

namespace engine {

void Scrollbar::Reflect(Type<Scrollbar>& type) {
    type.Base<Selectable>();
    type.Field("value", &Scrollbar::m_Value);
    type.Field("size", &Scrollbar::m_Size);
    type.Field("numberOfSteps", &Scrollbar::m_NumberOfSteps);
    type.Field("direction", &Scrollbar::m_Direction);
    type.Field("handle", &Scrollbar::m_Handle);
    type.Field("onValueChanged", &Scrollbar::onValueChanged);
}

float Scrollbar::Value() const {
    if (m_NumberOfSteps < 2) return m_Value;
    const float gaps = static_cast<float>(m_NumberOfSteps - 1);
    // With 5 steps there are 4 gaps, so a stored 0.6 reads as 0.5. The stored value stays
    // unrounded.
    return std::round(m_Value * gaps) / gaps;
}

void Scrollbar::SetValue(float value) {
    // Stepped values are compared, so a move within one step fires nothing.
    const float before = Value();
    SetValueWithoutNotify(value);
    if (Value() != before) onValueChanged.Invoke(Value());
}

void Scrollbar::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    m_Value = Clamp01(value);
    PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    m_Size = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    m_NumberOfSteps = steps;
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    m_GrabOffset = 0.0f;
    if (m_Handle && event.over && event.over->IsWithin(m_Handle->Node())) {
        const float middle = Value() * (1.0f - m_Size) + m_Size * 0.5f;
        // Keeping the offset stops a grabbed handle from jumping to the finger. A press elsewhere
        // brings the handle's middle there.
        m_GrabOffset = PlaceOnTrack(*m_Handle, m_Direction, event).value_or(middle) - middle;
    } else {
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle as long as the track has nowhere to go, and would make the division below one by
    // zero.
    if (!m_Handle || m_Size >= 1.0f || !IsInteractable()) return;
    if (const auto place = PlaceOnTrack(*m_Handle, m_Direction, event)) {
        SetValue((*place - m_GrabOffset - m_Size * 0.5f) / (1.0f - m_Size));
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    const float start = Value() * (1.0f - m_Size);
    if (m_Handle) SpanTrack(*m_Handle, m_Direction, start, start + m_Size);
}

}  // namespace engine
