#pragma once

#include "core/agent/QelBaseAgent.h"

namespace engine {
class Dropdown;
class RectTransform;
class ScrollView;
}  // namespace engine

/// On a dropdown's list template: the list opens scrolled to the selected item.
class DropdownScroll : public QelEngineBase::QelBaseAgent {
public:
    static void Reflect(engine::Type<DropdownScroll>& type);

protected:
    void OnStart() override;

    engine::Ref<engine::Dropdown> m_Dropdown;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<engine::RectTransform> m_ContentArea;
    engine::Ref<engine::RectTransform> m_ContentItem;
};

/// The same, finding its parts by their usual names.
class DropdownScrollBarAdjuster : public DropdownScroll {
private:
    void OnStart() override;
};
