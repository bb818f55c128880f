#pragma once

#include "engine/scene/Component.h"
#include "ui2d/controls/DropdownScroll.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

/// A developer menu's switch for automatic play.
class Debug_AutoPlay : public engine::Component {
public:
    static void Reflect(engine::Type<Debug_AutoPlay>& type);

    bool isAutoPlay() const;

private:
    engine::Ref<engine::Toggle> m_Toggle;
};

/// A developer menu's list to pick a card from.
class Debug_CardScan : public engine::Component {
public:
    static void Reflect(engine::Type<Debug_CardScan>& type);

    void Init();
    /// Also goes back to the first entry.
    void SetActive(bool isActive);
    void setDecide() { isDecide = true; }

    bool isDecide = false;

private:
    engine::Ref<engine::Dropdown> m_Dropdown;
    bool isInit = false;
};

/// A developer menu's list, which opens scrolled to the selected entry.
class Debug_DropdownScroll : public DropdownScroll {};
