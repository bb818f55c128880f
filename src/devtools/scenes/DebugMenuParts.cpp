/*
 * Backs two controls of a developer menu: one reports the state of a toggle, the other readies the
 * card database and the game archive and resets a dropdown.
 */
#include "devtools/scenes/DebugMenuParts.h"

#include "app/GameArchive.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

void Debug_AutoPlay::Reflect(engine::Type<Debug_AutoPlay>& type) {
    type.Field("m_Toggle", &Debug_AutoPlay::m_Toggle);
}

bool Debug_AutoPlay::isAutoPlay() const {
    // A toggle that is not assigned counts as off.
    return m_Toggle && m_Toggle->IsOn();
}

void Debug_CardScan::Reflect(engine::Type<Debug_CardScan>& type) {
    type.Field("m_Dropdown", &Debug_CardScan::m_Dropdown);
    type.Method("setDecide", &Debug_CardScan::setDecide);
}

void Debug_CardScan::Init() {
    if (std::exchange(isInit, true)) return;
    // The startup hook runs only for a singleton that does not exist yet, so one that is already
    // there is left alone.
    if (!CardListDBMgr::IsExists()) CardListDBMgr::OnBeforeSceneLoadRuntimeMethod();
    if (!GameArchive::IsExists()) GameArchive::OnBeforeSceneLoadRuntimeMethod();
}

void Debug_CardScan::SetActive(bool isActive) {
    m_Dropdown->SetValue(0);
    Node()->SetActive(isActive);
}
