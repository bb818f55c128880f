/*
 * Reduces the pointer, selection and interactable flags to one state and shows it as a tint or an
 * animation. Pointer and selection events set a flag and call FollowState, which acts only when
 * the state differs from m_Shown, while ShowState applies it regardless. Neither does anything
 * while the control is inactive, so OnEnable shows the state afresh. The EventSystem holds the
 * selection, and m_HasSelection mirrors it for this node.
 */
#include "engine/ui/Selectable.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ColorBlock::Reflect(Type<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal);
    type.Field("highlighted", &ColorBlock::highlighted);
    type.Field("pressed", &ColorBlock::pressed);
    type.Field("selected", &ColorBlock::selected);
    type.Field("disabled", &ColorBlock::disabled);
    type.Field("multiplier", &ColorBlock::multiplier);
    type.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Reflect(Type<Selectable>& type) {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    type.Field("transition", &Selectable::m_Transition);
    type.Field("colors", &Selectable::m_Colors);
    type.Field("targetGraphic", &Selectable::m_TargetGraphic);
    type.Field("takesSelection", &Selectable::m_TakesSelection);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool on) {
    m_Interactable = on;
    if (!on && m_HasSelection) EventSystem::SetSelected(nullptr);
    FollowState();
}

bool Selectable::IsInteractable() const {
    if (!m_Interactable) return false;
    // One enabled group that is not interactable, on this node or an ancestor, is enough to
    // disable the control. The answer can therefore change without a call to this control.
    for (const SceneNode* node = Node(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    ShowState(true);
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return m_TargetGraphic ? m_TargetGraphic : GetComponent<Graphic>();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // The order sets the precedence: a press hides the selection, and the selection hides
    // hovering. A pointer that is held but has slid off no longer shows as pressed, and does so
    // again when it returns.
    if (m_PointerDown && m_PointerInside) return State::Pressed;
    if (m_HasSelection) return State::Selected;
    return m_PointerInside ? State::Highlighted : State::Normal;
}

Color Selectable::TintOf(State state) const {
    // The state is used as the index, so this order must match the values of State.
    const Color colors[] = {m_Colors.normal, m_Colors.highlighted, m_Colors.pressed, m_Colors.selected,
                            m_Colors.disabled};
    return colors[static_cast<int>(state)] * m_Colors.multiplier;
}

float Selectable::ChildAlpha() const {
    // Follows the state last shown, so the children dim along with the control's own tint.
    return m_Shown == State::Disabled && m_Transition == Transition::ColorTint ? m_Colors.disabled.a : 1.0f;
}

void Selectable::Select() {
    EventSystem::SetSelected(Node());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Set before Select, so that an OnSelect arriving during that call already finds the pressed
    // state.
    m_PointerDown = true;
    if (m_TakesSelection && IsInteractable()) Select();
    FollowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_PointerDown = false;
    FollowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_PointerInside = true;
    FollowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_PointerInside = false;
    FollowState();
}

void Selectable::OnSelect() {
    m_HasSelection = true;
    FollowState();
}

void Selectable::OnDeselect() {
    m_HasSelection = false;
    FollowState();
}

void Selectable::OnEnable() {
    CanvasSystem::Get().controls.Add(this);
    // The selection may have changed while the control was disabled, so it is read again.
    m_HasSelection = EventSystem::Selected() == Node();
    ShowState(true);
}

void Selectable::OnDisable() {
    CanvasSystem::Get().controls.Remove(this);
    if (EventSystem::Selected() == Node()) EventSystem::SetSelected(nullptr);
    // A pointer may leave or lift while the control is disabled, so old flags must not survive
    // until it is enabled again.
    m_PointerInside = m_PointerDown = m_HasSelection = false;
    // Calls the transition directly because ShowState returns early for an inactive control. The
    // graphic is left with the normal tint, without a fade.
    if (m_Transition == Transition::ColorTint) DoStateTransition(State::Normal, true);
}

void Selectable::DoStateTransition(State state, bool instant) {
    if (m_Transition == Transition::ColorTint) {
        const Ref<Graphic> graphic = TargetGraphic();
        if (graphic) graphic->CrossFadeTint(TintOf(state), instant ? 0.0f : m_Colors.fadeDuration);
    } else if (m_Transition == Transition::Animation) {
        const Ref<Animator> animator = GetComponent<Animator>();
        const std::string name = EnumName(state);
        // The animator's states are matched by the name of the enum value; without a match, the
        // animation stays as it is.
        if (animator && animator->HasState(name)) animator->Play(name);
    }
}

void Selectable::FollowState() {
    if (!IsActiveAndEnabled()) return;
    const State state = CurrentState();
    // A press shows at once, while changes to other states fade.
    if (state != m_Shown) ShowState(state == State::Pressed);
}

void Selectable::ShowState(bool instant) {
    if (!IsActiveAndEnabled()) return;
    m_Shown = CurrentState();
    DoStateTransition(m_Shown, instant);
}

}  // namespace engine
