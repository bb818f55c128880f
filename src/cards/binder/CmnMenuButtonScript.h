#pragma once

#include "engine/scene/Component.h"

enum class MENU_TYPE { SCAN, CARD, HOME, BELT, BATTLE };

/// A button of the binder's menu, which shows whether its menu is the chosen one.
class CmnMenuButtonScript : public engine::Component {
public:
    static void Reflect(engine::Type<CmnMenuButtonScript>& type);

    MENU_TYPE Type() const { return m_Type; }
    void SetType(MENU_TYPE type) { m_Type = type; }
    void SetBlind(bool isBlind, MENU_TYPE selType);

private:
    MENU_TYPE m_Type = MENU_TYPE::SCAN;
    std::vector<engine::Ref<engine::SceneNode>> blinds;    ///< Shown while this button is chosen.
    std::vector<engine::Ref<engine::SceneNode>> homeSels;  ///< Shown while the home menu is.
};
