#pragma once

#include <array>

#include "core/agent/QelBaseAgent.h"
#include "core/flow/FlowTables.h"
#include "core/flow/ObjectBinder.h"

namespace engine {
class Label;
}

class FlowSelectorMenuObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        BUTTON_TEXT_1,
        BUTTON_TEXT_2,
        BUTTON_TEXT_3,
        BUTTON_TEXT_4,
        BUTTON_TEXT_5,
        BUTTON_TEXT_6,
        BUTTON_TEXT_7,
        BUTTON_TEXT_8,
        BUTTON_TEXT_9,
        BUTTON_TEXT_PAGE,
        BUTTON_PREV,
        BUTTON_NEXT,
        CURSOR,
        CANVAS,
        PLAYING,
        PROGRESS,
        NUM
    };
    FlowSelectorMenuObjectBinder() : ObjectBinder(NUM) {}
};

namespace QelEngineBase {

/// Pages of the flows that are marked DispFlowSelector. One is chosen by touch or by keyboard, once.
class FlowSelectorMenu : public QelBaseAgent {
public:
    static constexpr int ONE_PAGE_MENU_NUM = 9;

    static void Reflect(engine::Type<FlowSelectorMenu>& type);
    /// Puts the menu's canvas into the active scene.
    static engine::Ref<engine::SceneNode> Load();

    void CursorControll();
    void DispMenu();

    /// These wrap, and leave the cursor where it is.
    void OnClickPrev() { m_MenuPage = (m_MenuPage + PageMax() - 1) % PageMax(); }
    void OnClickNext() { m_MenuPage = (m_MenuPage + 1) % PageMax(); }
    void OnClickMenu1() { ClickMenu(PositionOf(0)); }
    void OnClickMenu2() { ClickMenu(PositionOf(1)); }
    void OnClickMenu3() { ClickMenu(PositionOf(2)); }
    void OnClickMenu4() { ClickMenu(PositionOf(3)); }
    void OnClickMenu5() { ClickMenu(PositionOf(4)); }
    void OnClickMenu6() { ClickMenu(PositionOf(5)); }
    void OnClickMenu7() { ClickMenu(PositionOf(6)); }
    void OnClickMenu8() { ClickMenu(PositionOf(7)); }
    void OnClickMenu9() { ClickMenu(PositionOf(8)); }
    void OnClickMenu10() { ClickMenu(PositionOf(9)); }

    /// Starts the flow at that position of the whole list, and locks the menu.
    void ClickMenu(int Cursor);
    int PageMax() const { return (FlowCount() - 1) / ONE_PAGE_MENU_NUM + 1; }
    /// The invalid address, with an error logged, for a position without a flow.
    ASSET_PATH GetSelectObjectFlow(int Cursor) const;

private:
    using Slot = FlowSelectorMenuObjectBinder;

    void OnStart() override;
    void OnUpdate() override;

    int FlowCount() const { return static_cast<int>(m_FlowList.size()); }
    int PositionOf(int row) const { return m_MenuPage * ONE_PAGE_MENU_NUM + row; }
    void MoveCursor(int row);

    std::vector<std::pair<ASSET_PATH, FLOW_INFO>> m_FlowList;
    std::array<engine::Ref<engine::Label>, Slot::NUM> m_TextBind;
    std::array<engine::Ref<engine::SceneNode>, Slot::NUM> m_ObjectBind;
    int m_MenuPage = 0;
    int m_MenuPageOld = -1;
    int m_SelectCursor = -1;  ///< The row on the page; negative while the cursor is hidden.
    bool m_IsSelectMenu = false;
    float m_BarTimer = 0.0f;
};

}  // namespace QelEngineBase
