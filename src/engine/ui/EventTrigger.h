/*
 * Passes each press and hover call on its node to a matching event. While enabled it also ends the
 * upward search for a press target, so a control further up gets no press through this node, even
 * if nothing is bound. Drags and the wheel are not handled here and can still reach an ancestor.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// Turns what a pointer does to its node into events, for data or code to bind.
class EventTrigger : public Component, public PressHandler, public HoverHandler {
public:
    static void Reflect(Type<EventTrigger>& type);

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Invoke(event); }
    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit.Invoke(event); }

    BoundEvent<const PointerEvent&> onPointerDown;
    BoundEvent<const PointerEvent&> onPointerUp;
    BoundEvent<const PointerEvent&> onPointerClick;
    BoundEvent<const PointerEvent&> onPointerEnter;
    BoundEvent<const PointerEvent&> onPointerExit;
};

}  // namespace engine
