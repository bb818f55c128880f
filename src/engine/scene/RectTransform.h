#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

/// Gives its node a rectangle, placed against the parent's. The node's origin is the pivot, and its local x
/// and y always agree with the anchored position: setting either changes the other.
class RectTransform final : public Component {
public:
    static void Reflect(Type<RectTransform>& type);
    void ReadData(const Data& data, LoadContext& context);

    /// Fractions of the parent's rectangle, from its bottom left.
    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(m_AnchorMin, anchor); }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(m_AnchorMax, anchor); }
    /// Fractions of the own rectangle.
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { Change(m_Pivot, pivot); }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(m_AnchoredPosition, position); }
    /// By how much the rectangle is larger than the area between its anchors.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(m_SizeDelta, size); }

    Vector2 Size() const { return m_LocalRect.Size(); }
    /// Sets the real size, whatever the anchors.
    void SetSize(Vector2 size);
    /// Places the bottom left corner against AnchorMin and the top right one against AnchorMax.
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the node's own space.
    const Rect& LocalRect() const { return m_LocalRect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend class SceneNode;

    void Change(Vector2& field, Vector2 value);
    /// The area between the anchors, in the parent's space.
    Rect AnchorArea() const;
    void Place();
    void FollowNode();

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition{0.0f};
    Vector2 m_SizeDelta{100.0f};
    Rect m_LocalRect;
};

}  // namespace engine
