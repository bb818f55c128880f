/*
 * Gives a button its click and its press animation: state changes record when it sinks and when it
 * is let go, and PressScale turns that into a scale.
 */
#include "engine/ui/Button.h"

#include "engine/base/Clocks.h"

namespace engine {
namespace {

constexpr float kDeepestPress = 0.08f;  ///< As a share of the size, for small buttons.
constexpr float kSpringSeconds = 0.2f;

}  // namespace

void Button::Reflect(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
    type.Field("pressDepth", &Button::m_PressDepth);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

float Button::PressScale() const {
    float depth = 1.0f;
    if (!m_Sunk) {
        const float t = static_cast<float>(FrameClock::UnscaledElapsed() - m_ReleaseTime) / kSpringSeconds;
        if (t >= 1.0f) return 1.0f;
        depth = (1.0f - t) * std::cos(t * 1.5f * kPi);  // Overshoots once.
    }
    const Vector2 size = Node()->RequireRect().Size();
    // A depth of 5 on a 200 by 50 button takes 10 from 200, a scale of 0.95; on one 60 wide the
    // cap of 0.08 holds, giving 0.92.
    return 1.0f - depth * std::min(2.0f * m_PressDepth / std::max({size.x, size.y, 1.0f}), kDeepestPress);
}

void Button::DoStateTransition(State state, bool instant) {
    Selectable::DoStateTransition(state, instant);
    const bool sunk = state == State::Pressed && GetTransition() == Transition::ColorTint;
    // Only a button that was sunk springs back; an instant change leaves the release time as it
    // was.
    if (m_Sunk && !sunk && !instant) m_ReleaseTime = FrameClock::UnscaledElapsed();
    m_Sunk = sunk;
}

}  // namespace engine
