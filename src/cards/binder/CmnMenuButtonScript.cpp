/*
 * Switches two groups of nodes on a menu button: blinds follow whether this button is chosen,
 * homeSels whether the chosen menu is HOME, whichever button this is.
 */
#include "cards/binder/CmnMenuButtonScript.h"

void CmnMenuButtonScript::Reflect(engine::Type<CmnMenuButtonScript>& type) {
    type.Field("m_Type", &CmnMenuButtonScript::m_Type);
    type.Field("blinds", &CmnMenuButtonScript::blinds);
    type.Field("homeSels", &CmnMenuButtonScript::homeSels);
}

void CmnMenuButtonScript::SetBlind(bool isBlind, MENU_TYPE selType) {
    for (const auto& node : blinds) node->SetActive(isBlind);
    for (const auto& node : homeSels) node->SetActive(selType == MENU_TYPE::HOME);
}
