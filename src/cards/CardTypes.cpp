/*
 * Registers the card database manager's type, then runs the scan and binder registrations.
 */
#include "cards/CardTypes.h"

#include "cards/binder/BinderTypes.h"
#include "cards/database/CardListDBMgr.h"
#include "cards/scan/ScanTypes.h"

void RegisterCardTypes() {
    engine::RegisterTypes<CardListDBMgr>();
    RegisterScanTypes();
    RegisterBinderTypes();
}
