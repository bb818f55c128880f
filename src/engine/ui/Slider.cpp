/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. A press
 * and a drag both end in OnDrag, which turns the pointer's place on the track into a value for
 * SetValue. That clamps it, places the parts and notifies listeners of a change.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::Reflect(Type<Slider>& type) {
    type.Base<Selectable>();
    type.Field("value", &Slider::m_Value);
    type.Field("minValue", &Slider::m_MinValue);
    type.Field("maxValue", &Slider::m_MaxValue);
    type.Field("wholeNumbers", &Slider::m_WholeNumbers);
    type.Field("direction", &Slider::m_Direction);
    type.Field("fill", &Slider::m_Fill);
    type.Field("handle", &Slider::m_Handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A NaN would fail both comparisons of the clamp and come out as the minimum.
    if (std::isnan(value)) return;
    m_Value = std::max(m_MinValue, std::min(m_WholeNumbers ? std::round(value) : value, m_MaxValue));
    PlaceParts();
}

void Slider::SetRange(float min, float max) {
    m_MinValue = min;
    m_MaxValue = max;
    SetValue(m_Value);
}

float Slider::NormalizedValue() const {
    return m_MaxValue > m_MinValue ? Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue)) : 0.0f;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* part = m_Handle ? m_Handle : m_Fill;
    if (!part || !IsInteractable()) return;
    if (const auto place = PlaceOnTrack(*part, m_Direction, event))
        SetValue(Lerp(m_MinValue, m_MaxValue, *place));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(m_Value);
}

void Slider::PlaceParts() {
    const float place = NormalizedValue();
    // With a value of 3 in a range from 0 to 4, the fill spans 0 to 0.75 and the handle's two
    // anchors meet at 0.75.
    if (m_Fill) SpanTrack(*m_Fill, m_Direction, 0.0f, place);
    if (m_Handle) SpanTrack(*m_Handle, m_Direction, place, place);
}

}  // namespace engine
