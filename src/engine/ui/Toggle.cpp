/*
 * Flips a flag on a click, fades a mark in or out to match, and notifies listeners when SetIsOn
 * changes the flag.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Reflect(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::m_IsOn);
    type.Field("graphic", &Toggle::m_Graphic);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (on == m_IsOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    ShowMark(Colors().fadeDuration);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Enabling shows the mark as the flag stands, without a fade and without notifying listeners.
    ShowMark(0.0f);
}

void Toggle::ShowMark(float seconds) {
    if (m_Graphic) m_Graphic->CrossFadeTint(Color::White().WithAlpha(m_IsOn ? 1.0f : 0.0f), seconds);
}

}  // namespace engine
