/*
 * Registers the component types of the card binder with the engine, in three groups: the binder's
 * flow, the card tab and the belt tab. The lists are kept by hand, so a new component of the
 * binder has to be added here.
 */
#include "cards/binder/BinderTypes.h"

#include "cards/binder/BeltSelectSetScript.h"
#include "cards/binder/BeltSetScript.h"
#include "cards/binder/CardInfoAllScript.h"
#include "cards/binder/CardSetScript.h"
#include "cards/binder/DispCard_00Script.h"
#include "cards/binder/FlowCardBinder.h"
#include "cards/binder/StampDetallScript.h"
#include "cards/binder/StampSetScript.h"

void RegisterBinderTypes() {
    engine::RegisterTypes<FlowCardBinder, FlowCardBinderObjectBinder, CmnMenuButtonScript>();
    engine::RegisterTypes<CardSetScript, CardInfoAllScript, DispCard_00Script>();
    engine::RegisterTypes<BeltSetScript, BeltSelectSetScript, StampSetScript, StampDetallScript>();
}
