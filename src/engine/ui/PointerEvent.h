#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {

class Camera;

/// One finger, or the mouse; only its left button presses. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};  ///< Since the previous frame.
    Vector2 pressPosition{0.0f};
    float wheel = 0.0f;       ///< Notches; positive is away from the user.
    Ref<SceneNode> over;      ///< The topmost graphic under the pointer.
    Ref<Camera> pressCamera;  ///< Of the canvas that was pressed; null for an overlay.
    bool dragging = false;
};

// A component receives pointer events by also deriving from these. Except for hovering, an event goes to the
// nearest node, from the touched graphic upwards, that has an enabled handler of its kind.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press ends because another node has begun to be dragged.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the pointer was released over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Told when a pointer comes over, and leaves, a graphic on or below its node.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Otherwise a drag begins only after some way, so that a shaky tap stays a tap.
    virtual bool DragsAtOnce() const { return false; }
    /// The pointer went down, and may yet drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// Told when its node becomes, and stops being, the event system's selected node.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
