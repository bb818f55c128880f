/*
 * Registers the five pointer events by name, so that data can bind to them as well as code.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Reflect(Type<EventTrigger>& type) {
    type.Field("onPointerDown", &EventTrigger::onPointerDown);
    type.Field("onPointerUp", &EventTrigger::onPointerUp);
    type.Field("onPointerClick", &EventTrigger::onPointerClick);
    type.Field("onPointerEnter", &EventTrigger::onPointerEnter);
    type.Field("onPointerExit", &EventTrigger::onPointerExit);
}

}  // namespace engine
