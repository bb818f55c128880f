#include "cards/CardTypes.h"

#include "cards/database/CardListDBMgr.h"

void RegisterCardTypes() {
    engine::RegisterTypes<CardListDBMgr>();
}
