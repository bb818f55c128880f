/*
 * Registers the fields of the sheet assets and of their rows with the engine's type information
 * under string names. Rows derived from EventScriptSheetRow name it as their base and then add
 * only their own columns. The sheet template's Reflect is defined here and not in the header, so
 * it is also instantiated here for the row types in use.
 */
#include "devtools/eventscript/EventScriptSheets.h"

#include "engine/scene/Reflect.h"

using engine::Type;

template <class Row>
void EventScriptSheet<Row>::Reflect(Type<EventScriptSheet>& type) {
    type.Field("param", &EventScriptSheet::param);
}

// A sheet over a new row type needs its own line here, or linking fails for want of its Reflect.
template class EventScriptSheet<EventScriptSheetRow>;
template class EventScriptSheet<EventScriptSheetPathRow>;
template class EventScriptSheet<EventScriptSheetStateRow>;
template class EventScriptSheet<EventScriptSheetPoseTexRow>;
template class EventScriptSheet<BommoModeRow>;

void EventScriptSheetRow::Reflect(Type<EventScriptSheetRow>& type) {
    type.Field("id", &EventScriptSheetRow::id);
    type.Field("name", &EventScriptSheetRow::name);
    type.Field("develop_code", &EventScriptSheetRow::develop_code);
}

void EventScriptSheetPathRow::Reflect(Type<EventScriptSheetPathRow>& type) {
    // Refers to the base row's Reflect for id, name and develop_code, which are therefore not
    // repeated.
    type.Base<EventScriptSheetRow>();
    type.Field("path", &EventScriptSheetPathRow::path);
}

void EventScriptSheetStateRow::Reflect(Type<EventScriptSheetStateRow>& type) {
    type.Base<EventScriptSheetRow>();
    type.Field("state_name", &EventScriptSheetStateRow::state_name);
}

void EventScriptSheetPoseTexRow::Reflect(Type<EventScriptSheetPoseTexRow>& type) {
    type.Base<EventScriptSheetRow>();
    type.Field("eventScriptChara", &EventScriptSheetPoseTexRow::eventScriptChara);
    type.Field("eventScriptCharaPose", &EventScriptSheetPoseTexRow::eventScriptCharaPose);
    type.Field("path", &EventScriptSheetPoseTexRow::path);
}

// This row has no base. A column added to the struct needs a line here as well to be registered.
void BommoModeRow::Reflect(Type<BommoModeRow>& type) {
    type.Field("ModeNo", &BommoModeRow::ModeNo);
    type.Field("LED18", &BommoModeRow::LED18);
    type.Field("LED19", &BommoModeRow::LED19);
    type.Field("LED20", &BommoModeRow::LED20);
    type.Field("LED21", &BommoModeRow::LED21);
    type.Field("LED22", &BommoModeRow::LED22);
    type.Field("LED23", &BommoModeRow::LED23);
    type.Field("LED24", &BommoModeRow::LED24);
    type.Field("LED25", &BommoModeRow::LED25);
    type.Field("Contents", &BommoModeRow::Contents);
}
