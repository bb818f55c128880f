#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Dropdown;
class ScrollView;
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

/// Sits on a drop-down's list, and scrolls it to the selected entry when it opens.
class Debug_DropdownScroll : public engine::Component {
public:
    static void Reflect(engine::Type<Debug_DropdownScroll>& type);

private:
    void OnStart() override;

    engine::Ref<engine::Dropdown> m_Dropdown;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<engine::RectTransform> m_ContentArea;
    engine::Ref<engine::RectTransform> m_ContentItem;
};
