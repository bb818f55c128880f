#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Scrollbar;

/// Moves its content, a child of the viewport, by dragging, by the wheel and by scroll bars.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Movement { Elastic, Clamped };

    static void Reflect(Type<ScrollView>& type);

    Ref<RectTransform> Content() const { return m_Content; }
    void SetContent(Ref<RectTransform> content, bool horizontal, bool vertical);
    /// The node's own rectangle, unless another is set.
    Ref<RectTransform> Viewport() const;
    Ref<Scrollbar> HorizontalScrollbar() const { return m_Bars[0]; }
    Ref<Scrollbar> VerticalScrollbar() const { return m_Bars[1]; }
    void SetMovementType(Movement movement) { m_Movement = movement; }

    /// 1 shows the top.
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { JumpTo(1, position); }
    /// Units a second.
    Vector2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vector2(0.0f); }

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// With the normalized position.
    BoundEvent<Vector2> onValueChanged;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// In the viewport's space: how far the content has moved from its start (left or top), and may move.
    struct Travel {
        float done;
        float range;
        float view;

        float Overshoot() const { return done - std::clamp(done, 0.0f, range); }
        bool operator==(const Travel&) const = default;
    };

    Travel TravelOf(int axis) const;
    void MoveTo(int axis, float done);
    float NormalizedPosition(int axis) const;
    void JumpTo(int axis, float position);
    void Coast(int axis, float seconds);
    void UpdateBar(int axis, const Travel& travel);
    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    Movement m_Movement = Movement::Elastic;
    bool m_Inertia = true;
    bool m_AutoHideBars = true;  ///< Deactivates a bar while the content fits.
    std::array<Ref<Scrollbar>, 2> m_Bars;

    std::array<ListenerId, 2> m_BarListeners{};
    std::array<Travel, 2> m_Reported{};
    Vector2 m_Velocity{0.0f};
    Vector2 m_DragOrigin{0.0f};  ///< The finger, in the viewport's space.
    Vector2 m_DragTravel{0.0f};
    std::optional<int> m_Dragger;
    bool m_UpdatingBar = false;
};

}  // namespace engine
