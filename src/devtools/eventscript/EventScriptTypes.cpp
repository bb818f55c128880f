/*
 * Registers the message window and the ten sheet classes with the engine in one call. A new sheet
 * class must be added to the template argument list to be registered too.
 */
#include "devtools/eventscript/EventScriptTypes.h"

#include "devtools/eventscript/EventScriptMessage2D.h"
#include "devtools/eventscript/EventScriptSheets.h"

void RegisterEventScriptTypes() {
    engine::RegisterTypes<
        EventScriptMessage2D, Entity_EventScriptCharaParam, Entity_EventScriptCharaPoseParam,
        Entity_EventScriptCharaPoseTexParam, Entity_EventScriptCharaAnimeParam,
        Entity_EventScriptEmotionParam, Entity_EventScriptIllustParam, Entity_EventScriptMessageActionParam,
        Entity_EventScriptMessageAnimeParam, Entity_EventScriptMessageBalloonParam, Entity_BommoMode>();
}
