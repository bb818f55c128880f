/*
 * Describes the content's place on each axis as a travel, measured afresh from the rectangles
 * whenever it is needed. Drags, the wheel, scroll bars and coasting all move the content through
 * MoveTo. Each late update settles the content's layout, then either measures the speed of a drag
 * or lets the content coast, and compares the travel with the one last reported. Only a difference
 * updates the bar and fires onValueChanged. Velocity is kept in the direction of the content's
 * position, so SignOf converts between it and travel.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestSpeed = 4.0f;    ///< Units a second.
constexpr float kSpringRate = 14.0f;  ///< An overshoot shrinks by e this many times a second.
constexpr float kBrakeRate = 30.0f;   ///< As does the speed beyond an end.
constexpr float kWheelStep = 80.0f;   ///< Units a notch.
constexpr float kNegligible = 0.25f;  ///< Units.

/// Travel grows as the content moves left or up.
float SignOf(int axis) {
    return axis == 0 ? -1.0f : 1.0f;
}

/// How far a pull beyond the end moves the content; it never gets as far as `view`.
float Stretch(float pull, float view) {
    // With a view of 100, a pull of 100 moves the content about 35.5 and a pull of 1000 about
    // 84.6. An empty view gives 0, which also avoids dividing by it.
    return view > 0.0f ? std::copysign(view - view / (std::abs(pull) * 0.55f / view + 1.0f), pull) : 0.0f;
}

}  // namespace

void ScrollView::Reflect(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::m_Content);
    type.Field("viewport", &ScrollView::m_Viewport);
    type.Field("horizontal", &ScrollView::m_Horizontal);
    type.Field("vertical", &ScrollView::m_Vertical);
    type.Field("movement", &ScrollView::m_Movement);
    type.Field("inertia", &ScrollView::m_Inertia);
    type.Field("autoHideBars", &ScrollView::m_AutoHideBars);
    type.Property("horizontalScrollbar", &ScrollView::HorizontalScrollbar,
                  [](ScrollView& self, Ref<Scrollbar> bar) { self.m_Bars[0] = bar; });
    type.Property("verticalScrollbar", &ScrollView::VerticalScrollbar,
                  [](ScrollView& self, Ref<Scrollbar> bar) { self.m_Bars[1] = bar; });
    type.Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::SetContent(Ref<RectTransform> content, bool horizontal, bool vertical) {
    m_Content = std::move(content);
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

Ref<RectTransform> ScrollView::Viewport() const {
    return m_Viewport ? m_Viewport.Get() : &Node()->RequireRect();
}

ScrollView::Travel ScrollView::TravelOf(int axis) const {
    const Rect view = Viewport()->LocalRect();
    const SceneNode& node = *m_Content->Node();
    const float scale = node.LocalScale()[axis];
    const float min = node.LocalPosition()[axis] + m_Content->LocalRect().Min()[axis] * scale;
    const float length = m_Content->Size()[axis] * scale;
    // For a view from -100 to 100 and content 500 long with its top at 150, the vertical travel is
    // 50 done out of a range of 300. The content's position is in its parent's space, so the sum
    // holds only for a direct child of the viewport.
    const float done = axis == 0 ? view.x - min : min + length - view.Max().y;
    return {done, std::max(length - view.Size()[axis], 0.0f), view.Size()[axis]};
}

void ScrollView::MoveTo(int axis, float done) {
    Vector2 position = m_Content->AnchoredPosition();
    // Taking the travel from 50 to 80 moves the content up by 30, or left by 30.
    position[axis] += (done - TravelOf(axis).done) * SignOf(axis);
    m_Content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition(int axis) const {
    const Travel travel = m_Content ? TravelOf(axis) : Travel{};
    const float share = travel.range > 0.0f ? travel.done / travel.range : 0.0f;
    // The vertical share is turned round so that the top is 1. Content that fits has no range and
    // gives 0 across and 1 upwards.
    return axis == 0 ? share : 1.0f - share;
}

void ScrollView::JumpTo(int axis, float position) {
    if (!m_Content || std::isnan(position)) return;
    // The range depends on the content's size, so the layout must be settled before the position
    // is turned into a travel.
    RebuildLayout(*m_Content->Node());
    MoveTo(axis, Clamp01(axis == 0 ? position : 1.0f - position) * TravelOf(axis).range);
    m_Velocity[axis] = 0.0f;
}

void ScrollView::OnGrab(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!m_Content) return;
    // The latest pointer to begin a drag takes over; moves and releases of another are then
    // ignored.
    m_Dragger = event.pointerId;
    // The origin is where the pointer was a frame ago, so the movement of the frame that begins
    // the drag counts too.
    m_DragOrigin = ScreenToLocalPoint(*Viewport()->Node(), event.position - event.delta, event.pressCamera)
                       .value_or(Vector2(0.0f));
    m_DragTravel = {TravelOf(0).done, TravelOf(1).done};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_Dragger != event.pointerId || !m_Content) return;
    const auto point = ScreenToLocalPoint(*Viewport()->Node(), event.position, event.pressCamera);
    for (const int axis : {0, 1}) {
        if (!point || !Scrolls(axis)) continue;
        Travel pulled = TravelOf(axis);
        // Measured from the start of the drag, not from the last move, so the stretch applies once
        // to the whole pull. With a range of 300, a view of 100 and a start at 290, a finger 110
        // further on gives 400: elastic content goes to about 335.5, clamped content to 300.
        pulled.done = m_DragTravel[axis] + (*point - m_DragOrigin)[axis] * SignOf(axis);
        const float give = m_Movement == Movement::Elastic ? Stretch(pulled.Overshoot(), pulled.view) : 0.0f;
        MoveTo(axis, pulled.done - pulled.Overshoot() + give);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_Dragger == event.pointerId) m_Dragger.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!m_Content || !(m_Vertical || m_Horizontal)) return;
    // The wheel drives one axis, and the vertical one wins if both scroll.
    const int axis = m_Vertical ? 1 : 0;
    const Travel travel = TravelOf(axis);
    // A positive notch goes back towards the start by 80 units, and the clamp keeps the wheel from
    // overshooting.
    MoveTo(axis, std::clamp(travel.done - event.wheel * kWheelStep, 0.0f, travel.range));
    StopMovement();
}

void ScrollView::OnEnable() {
    for (const int axis : {0, 1}) {
        if (!m_Bars[axis]) continue;
        m_BarListeners[axis] = m_Bars[axis]->onValueChanged.Add([this, axis](float value) {
            // Without this check, UpdateBar's own SetValue would come back as a jump, which ends
            // an overshoot and clears the velocity.
            if (!m_UpdatingBar) JumpTo(axis, value);
        });
    }
}

void ScrollView::OnDisable() {
    for (const int axis : {0, 1}) {
        if (m_Bars[axis]) m_Bars[axis]->onValueChanged.Remove(m_BarListeners[axis]);
    }
    m_Dragger.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!m_Content) return;
    RebuildLayout(*m_Content->Node());
    const float seconds = FrameClock::UnscaledDelta();
    bool changed = false;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        if (m_Dragger) {
            // m_Reported still holds the travel of the last update here, so this must run before
            // the exchange below. Averaging evens out jerky input: from rest, a steady 400 gives
            // 200, then 300. What remains at release is what Coast starts from.
            const float speed = (TravelOf(axis).done - m_Reported[axis].done) * SignOf(axis) / seconds;
            m_Velocity[axis] = m_Inertia ? Lerp(m_Velocity[axis], speed, 0.5f) : 0.0f;
        } else {
            Coast(axis, seconds);
        }
        const Travel travel = TravelOf(axis);
        if (std::exchange(m_Reported[axis], travel) == travel) continue;
        UpdateBar(axis, travel);
        changed = true;
    }
    // Fired once, after both axes are done, so listeners get a matching pair.
    if (changed) onValueChanged.Invoke({NormalizedPosition(0), NormalizedPosition(1)});
}

void ScrollView::Coast(int axis, float seconds) {
    Travel travel = TravelOf(axis);
    float& velocity = m_Velocity[axis];
    if (velocity == 0.0f && std::abs(travel.Overshoot()) < 0.01f) return;

    // The decay is scaled by the frame's time, so it does not depend on the frame rate: within the
    // range, 1000 falls to about 316 in half a second.
    velocity *= travel.Overshoot() != 0.0f ? std::exp(-kBrakeRate * seconds)
                                           : std::pow(kSpeedLeftAfterASecond, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0.0f;
    travel.done += velocity * seconds * SignOf(axis);

    // The overshoot is taken after the step and then shrunk: 40 units become about 9.9 after a
    // tenth of a second. Small remainders snap to the end, so the spring comes to rest.
    float kept = travel.Overshoot() * std::exp(-kSpringRate * seconds);
    if (m_Movement == Movement::Clamped || std::abs(kept) < kNegligible) kept = 0.0f;
    // Content that has been put back on an end must not keep pushing past it.
    if (kept == 0.0f && travel.Overshoot() != 0.0f) velocity = 0.0f;
    MoveTo(axis, travel.done - travel.Overshoot() + kept);
}

void ScrollView::UpdateBar(int axis, const Travel& travel) {
    const Ref<Scrollbar> bar = m_Bars[axis];
    if (!bar) return;
    if (m_AutoHideBars) bar->Node()->SetActive(travel.range > kNegligible);
    // An overshoot shortens the handle: a view of 200, a range of 300 and an overshoot of 50 give
    // 0.3 in place of 0.4.
    if (travel.view > 0.0f)
        bar->SetSize((travel.view - std::abs(travel.Overshoot())) / (travel.view + travel.range));
    m_UpdatingBar = true;
    Guarded("a scroll bar's listener", [&] { bar->SetValue(NormalizedPosition(axis)); });
    m_UpdatingBar = false;
}

}  // namespace engine
