/*
 * Keeps a slider and a text field on the same number. The slider holds the value, and the field
 * shows it and lets it be typed. Typed numbers and button steps reach the slider through SetValue,
 * and the slider's change event writes the text back through RefreshField.
 */
#include "ui2d/controls/SliderEx.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

void SliderEx::Reflect(engine::Type<SliderEx>& type) {
    type.Field("m_Slider", &SliderEx::m_Slider);
    type.Field("m_ButtonUp", &SliderEx::m_ButtonUp);
    type.Field("m_ButtonDown", &SliderEx::m_ButtonDown);
    type.Field("m_ChangeValue", &SliderEx::m_ChangeValue);
    type.Field("m_ValueInputField", &SliderEx::m_ValueInputField);
    type.Method("SetValue", &SliderEx::SetValue);
    type.Method("OnUpButton", &SliderEx::OnUpButton);
    type.Method("OnDownButton", &SliderEx::OnDownButton);
}

float SliderEx::value() const {
    return m_Slider ? m_Slider->Value() : 0.0f;
}

void SliderEx::SetValue(float number) {
    if (m_Slider) m_Slider->SetValue(number);
}

void SliderEx::AddListener(std::function<void(engine::Slider&)> onValueChanged) {
    if (!m_Slider) return;
    // The lambda keeps its own reference to the slider, because the event passes a number while
    // the callback wants the slider.
    m_Slider->onValueChanged.Add([slider = m_Slider, onValueChanged](float) { onValueChanged(*slider); });
}

void SliderEx::OnWake() {
    const engine::Ref<SliderEx> self = this;
    AddListener([self](engine::Slider&) {
        if (self) self->RefreshField();
    });
    // Fills the field once at the start, since the listener above waits for a change.
    RefreshField();

    if (!m_ValueInputField) return;
    m_ValueInputField->onEndEdit.Add([self](const std::string& text) {
        const std::optional<float> number = engine::ParseNumber<float>(engine::Trim(text));
        if (self && number && !std::isnan(*number)) self->SetValue(*number);
    });
}

void SliderEx::RefreshField() {
    if (!m_Slider || !m_ValueInputField) return;
    const bool whole = m_ValueInputField->GetContentType() == engine::InputField::ContentType::IntegerNumber;
    // The cast drops the fraction, so 2.9 shows as 2; in the other case 2.456 shows as 2.46.
    m_ValueInputField->SetText(whole ? std::to_string(static_cast<int64_t>(value()))
                                     : fmt::format("{:.2f}", value()));
}
