/*
 * Builds sheet assets from one template over a row type, with a separate class for each sheet.
 * Three row types extend EventScriptSheetRow by their own columns, while BommoModeRow stands
 * alone. The Entity classes add no members and inherit `param` and Reflect from the template.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/TypeInfo.h"

// Data assets imported from spreadsheets, one record a row.

/// A sheet holds its rows in `param`.
template <class Row>
class EventScriptSheet : public engine::Asset {
public:
    using Param = Row;

    // Defined in the source file, so each row type also needs an explicit instantiation there.
    static void Reflect(engine::Type<EventScriptSheet>& type);

    // Nothing here ties a row's position to its `id`, so do not use one for the other.
    std::vector<Param> param;
};

/// The columns that every event-script sheet begins with.
struct EventScriptSheetRow {
    static void Reflect(engine::Type<EventScriptSheetRow>& type);

    int id = 0;
    std::string name;
    std::string develop_code;
};

struct EventScriptSheetPathRow : EventScriptSheetRow {
    static void Reflect(engine::Type<EventScriptSheetPathRow>& type);

    std::string path;
};

struct EventScriptSheetStateRow : EventScriptSheetRow {
    static void Reflect(engine::Type<EventScriptSheetStateRow>& type);

    std::string state_name;
};

struct EventScriptSheetPoseTexRow : EventScriptSheetRow {
    static void Reflect(engine::Type<EventScriptSheetPoseTexRow>& type);

    // Plain numbers: the struct does not check them against the rows of another sheet.
    int eventScriptChara = 0;
    int eventScriptCharaPose = 0;
    std::string path;
};

struct BommoModeRow {
    static void Reflect(engine::Type<BommoModeRow>& type);

    int ModeNo = 0;
    // Separate members rather than an array, so that Reflect can register each one under its own
    // name.
    int LED18 = 0;
    int LED19 = 0;
    int LED20 = 0;
    int LED21 = 0;
    int LED22 = 0;
    int LED23 = 0;
    int LED24 = 0;
    int LED25 = 0;
    std::string Contents;
};

// Distinct classes and not aliases: three sheets use EventScriptSheetRow, and as aliases they
// would be one and the same type when registered.
class Entity_EventScriptCharaParam : public EventScriptSheet<EventScriptSheetRow> {};
class Entity_EventScriptCharaPoseParam : public EventScriptSheet<EventScriptSheetRow> {};
class Entity_EventScriptCharaPoseTexParam : public EventScriptSheet<EventScriptSheetPoseTexRow> {};
class Entity_EventScriptCharaAnimeParam : public EventScriptSheet<EventScriptSheetStateRow> {};
class Entity_EventScriptEmotionParam : public EventScriptSheet<EventScriptSheetPathRow> {};
class Entity_EventScriptIllustParam : public EventScriptSheet<EventScriptSheetPathRow> {};
class Entity_EventScriptMessageActionParam : public EventScriptSheet<EventScriptSheetRow> {};
class Entity_EventScriptMessageAnimeParam : public EventScriptSheet<EventScriptSheetStateRow> {};
class Entity_EventScriptMessageBalloonParam : public EventScriptSheet<EventScriptSheetPathRow> {};
class Entity_BommoMode : public EventScriptSheet<BommoModeRow> {};
