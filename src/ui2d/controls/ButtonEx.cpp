/*
 * Drives the animator directly when the transition is Animation, and otherwise leaves pointer and
 * selection events to the plain button. The handlers share flags for hover, press and the playing
 * selected clip, and apply another state only while that clip is not playing. A click starts the
 * clip through PlaySelected, and OnLateUpdate clears its flag once IsSelectedEnd holds.
 */
#include "ui2d/controls/ButtonEx.h"

#include "engine/base/Log.h"
#include "engine/ui/EventSystem.h"

using engine::Animator;
using engine::EventSystem;
using engine::PointerEvent;

void ButtonEx::Reflect(engine::Type<ButtonEx>& type) {
    type.Base<engine::Button>();
    type.Field("m_SelectedClipName", &ButtonEx::m_SelectedClipName);
    type.Field("m_DelaySec", &ButtonEx::m_DelaySec);
    type.Method("ResetSelect", &ButtonEx::ResetSelect);
    type.Method("ResetStatus", &ButtonEx::ResetStatus);
    type.Method("ForceSelect", &ButtonEx::ForceSelect);
}

bool ButtonEx::IsSelectedEnd() {
    UpdateCrntAnimStateInfo();
    // The delay counts in clip lengths: with 0.5, the end comes at normalised time 1.5, one full
    // play and half of another.
    return m_CurrentAnimInfo.IsName(m_SelectedClipName) &&
           m_CurrentAnimInfo.normalizedTime >= m_DelaySec + 1.0f;
}

void ButtonEx::ResetSelect() {
    if (!IsAnimated()) return engine::Log::Warning("Not Transition type Animation");
    Apply(IsInteractable() ? State::Normal : State::Disabled);
    m_IsPlayingSelect = false;
}

void ButtonEx::ForceSelect(bool isAssignSelectedObj) {
    PlaySelected();
    if (isAssignSelectedObj) Select();
}

void ButtonEx::OnPointerEnter(const PointerEvent& event) {
    if (!IsAnimated()) return Button::OnPointerEnter(event);
    if (!m_IsPlayingSelect && m_IsDown) Apply(State::Pressed);
    m_IsHover = true;
}

void ButtonEx::OnPointerExit(const PointerEvent& event) {
    if (!IsAnimated()) return Button::OnPointerExit(event);
    // m_IsDown stays set, so coming back with the pointer still held shows Pressed again.
    if (!m_IsPlayingSelect && m_IsDown) ResetSelect();
    m_IsHover = false;
}

void ButtonEx::OnPointerDown(const PointerEvent& event) {
    if (!IsAnimated()) return Button::OnPointerDown(event);
    if (!m_IsHover || !IsInteractable()) return;
    if (TakesSelection()) Select();
    if (!m_IsPlayingSelect) Apply(State::Pressed);
    m_IsDown = true;
}

void ButtonEx::OnPointerUp(const PointerEvent& event) {
    if (!IsAnimated()) return Button::OnPointerUp(event);
    // Released over the usable button, the pressed look stays until OnPointerClick replaces it
    // with the selected clip. Released elsewhere, it returns to Normal if this node still has the
    // selection.
    const bool keepsState = (m_IsHover && IsInteractable()) || m_IsPlayingSelect || IsSelectedEnd();
    if (!keepsState && EventSystem::Selected() == Node()) Apply(State::Normal);
    m_IsDown = false;
}

void ButtonEx::OnPointerClick(const PointerEvent& event) {
    // A click counts only while this node is selected, whatever the transition; OnPointerDown asks
    // for the selection beforehand.
    if (!IsInteractable() || EventSystem::Selected() != Node()) return;
    PlaySelected();
    m_IsClicked = true;
    Button::OnPointerClick(event);
}

void ButtonEx::OnSelect() {
    if (!IsAnimated()) Button::OnSelect();
}

void ButtonEx::OnDeselect() {
    if (!IsAnimated()) return Button::OnDeselect();
    // Losing the selection cancels a press in progress, but leaves a selected clip that is playing
    // or finished.
    if (m_IsDown && !m_IsPlayingSelect && !IsSelectedEnd()) {
        ResetSelect();
        m_IsDown = false;
    }
    if (!IsInteractable() || !Enabled()) m_IsPlayingSelect = m_IsClicked = false;
}

void ButtonEx::OnLateUpdate() {
    if (IsSelectedEnd()) m_IsPlayingSelect = false;
    // The click flag lasts until this call, so it has to be read earlier in the frame.
    m_IsClicked = false;
}

void ButtonEx::Apply(State state) {
    DoStateTransition(state, true);
    AnimatorUpdate();
}

void ButtonEx::PlaySelected() {
    if (const auto animator = GetComponent<Animator>()) animator->Play(m_SelectedClipName, 0, 0.0f);
    AnimatorUpdate();
    // Read after the zero-length advance; before it, the animator could still report the state
    // being left.
    UpdateCrntAnimStateInfo();
    m_IsPlayingSelect = true;
}

void ButtonEx::UpdateCrntAnimStateInfo() {
    const auto animator = GetComponent<Animator>();
    // When the animator cannot be read, the last reading is kept, and IsSelectedEnd answers from
    // that.
    if (animator && IsAnimated() && Node()->ActiveInHierarchy())
        m_CurrentAnimInfo = animator->CurrentState(0);
}

void ButtonEx::AnimatorUpdate() {
    const auto animator = GetComponent<Animator>();
    if (animator && m_IsStarted && Node()->ActiveInHierarchy()) animator->Advance(0.0f);
}
