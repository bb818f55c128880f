/*
 * Lists the flows marked for display in pages of nine and starts the one that is chosen. OnStart
 * collects the flows and the bound nodes; after that, each update reads the keys, redraws the rows
 * if the page has changed, and turns the progress mark. Buttons and the Return key meet in
 * ClickMenu, which takes a position in the whole list, as PositionOf computes it from page and
 * row.
 */
#include "devtools/selector/FlowSelectorMenu.h"

#include "app/GameArchive.h"
#include "core/flow/FlowController.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace QelEngineBase {
namespace {

// Eight notches of 45 degrees make a full turn, which takes 8 * 0.05 = 0.4 seconds.
constexpr float kNotchSeconds = 0.05f;
constexpr float kNotchDegrees = 45.0f;

}  // namespace

void FlowSelectorMenu::Reflect(Type<FlowSelectorMenu>& type) {
    type.Method("OnClickPrev", &FlowSelectorMenu::OnClickPrev);
    type.Method("OnClickNext", &FlowSelectorMenu::OnClickNext);
    type.Method("OnClickMenu1", &FlowSelectorMenu::OnClickMenu1);
    type.Method("OnClickMenu2", &FlowSelectorMenu::OnClickMenu2);
    type.Method("OnClickMenu3", &FlowSelectorMenu::OnClickMenu3);
    type.Method("OnClickMenu4", &FlowSelectorMenu::OnClickMenu4);
    type.Method("OnClickMenu5", &FlowSelectorMenu::OnClickMenu5);
    type.Method("OnClickMenu6", &FlowSelectorMenu::OnClickMenu6);
    type.Method("OnClickMenu7", &FlowSelectorMenu::OnClickMenu7);
    type.Method("OnClickMenu8", &FlowSelectorMenu::OnClickMenu8);
    type.Method("OnClickMenu9", &FlowSelectorMenu::OnClickMenu9);
    type.Method("OnClickMenu10", &FlowSelectorMenu::OnClickMenu10);
}

Ref<SceneNode> FlowSelectorMenu::Load() {
    const auto source =
        AssetLibrary::Get().LoadResource<Template>("Templates/FlowSelectorMenu/FlowSelectorCanvas");
    Ref<SceneNode> canvas = source->Instantiate();
    canvas->SetName("FlowSelectorCanvas");
    return canvas;
}

void FlowSelectorMenu::OnStart() {
    for (const FLOW_INFO& flow : FlowController::I()->FlowInfo().List) {
        if (flow.DispFlowSelector) m_FlowList.emplace_back(flow.SceneFile, flow);
    }
    for (int slot = 0; slot < Slot::NUM; ++slot) {
        m_ObjectBind[slot] = SceneObjectBinder()->Get(slot);
        // A slot without a node keeps a null label as well, so both arrays share the slot as their
        // index.
        if (m_ObjectBind[slot]) m_TextBind[slot] = m_ObjectBind[slot]->GetComponentInChildren<Label>();
    }
    // Nine flows or fewer fit on one page, so the page number and both arrows are hidden; DispMenu
    // skips the page text by the same test.
    if (FlowCount() <= ONE_PAGE_MENU_NUM) {
        for (const int slot : {Slot::BUTTON_TEXT_PAGE, Slot::BUTTON_PREV, Slot::BUTTON_NEXT}) {
            m_ObjectBind[slot]->SetActive(false);
        }
    }
    m_ObjectBind[Slot::CURSOR]->SetActive(false);
}

void FlowSelectorMenu::OnUpdate() {
    CursorControll();
    DispMenu();
    if (const auto& progress = m_ObjectBind[Slot::PROGRESS]; progress && m_BarTimer >= kNotchSeconds) {
        progress->SetLocalEuler(progress->LocalEuler() - Vector3(0.0f, 0.0f, kNotchDegrees));
        // Subtracting the notch, rather than resetting to zero, carries the rest over: 0.06 leaves
        // 0.01. One update turns one notch at most, so a long frame is caught up over the
        // following ones.
        m_BarTimer -= kNotchSeconds;
    }
    m_BarTimer += FrameClock::UnscaledDelta();
}

void FlowSelectorMenu::CursorControll() {
    // While the cursor is hidden, only Up and Down count, and the first press just shows it on row
    // 0.
    if (m_SelectCursor < 0) {
        if (Input::WentDown(Key::Up) || Input::WentDown(Key::Down)) {
            m_ObjectBind[Slot::CURSOR]->SetActive(true);
            m_SelectCursor = 0;
        }
    } else if (Input::WentDown(Key::Up)) {
        MoveCursor(std::max(m_SelectCursor - 1, 0));
    } else if (Input::WentDown(Key::Down)) {
        // The last row is the ninth, or the one that holds the last flow. With 12 flows, row 2 of
        // the second page is position 1 * 9 + 2 = 11, and the cursor stops there.
        const bool isLast =
            m_SelectCursor == ONE_PAGE_MENU_NUM - 1 || PositionOf(m_SelectCursor) >= FlowCount() - 1;
        MoveCursor(isLast ? m_SelectCursor : m_SelectCursor + 1);
    } else if (Input::WentDown(Key::Left)) {
        OnClickPrev();
        // The new page may have fewer rows than the old one, so the cursor returns to the first.
        MoveCursor(0);
    } else if (Input::WentDown(Key::Right)) {
        OnClickNext();
        MoveCursor(0);
    } else if (Input::WentDown(Key::Return)) {
        ClickMenu(PositionOf(m_SelectCursor));
    }
}

void FlowSelectorMenu::MoveCursor(int row) {
    m_SelectCursor = row;
    // A row serves directly as a slot index, because the nine row buttons come first in the enum.
    // DispMenu relies on this too.
    m_ObjectBind[Slot::CURSOR]->SetLocalPosition(m_ObjectBind[row]->LocalPosition());
}

void FlowSelectorMenu::DispMenu() {
    // The old page starts at -1, so the first update draws. After that, the exchange records the
    // page and an unchanged one costs nothing.
    if (std::exchange(m_MenuPageOld, m_MenuPage) == m_MenuPage) return;
    if (FlowCount() > ONE_PAGE_MENU_NUM) {
        m_TextBind[Slot::BUTTON_TEXT_PAGE]->SetText(fmt::format("({}/{})", m_MenuPage + 1, PageMax()));
    }
    for (int row = 0; row < ONE_PAGE_MENU_NUM; ++row) {
        const int position = PositionOf(row);
        m_ObjectBind[row]->SetActive(position < FlowCount());
        if (position >= FlowCount()) continue;
        // The number shown counts from 1 through the whole list: row 0 of the second page is
        // position 9 and reads "10:".
        m_TextBind[row]->SetText(fmt::format("{}:{}", position + 1, m_FlowList[position].second.SceneName));
    }
}

void FlowSelectorMenu::ClickMenu(int Cursor) {
    // Once a flow has been started, further clicks and key presses are ignored.
    if (m_IsSelectMenu) return;
    const ASSET_PATH flow = GetSelectObjectFlow(Cursor);
    for (const Ref<SceneNode>& node : m_ObjectBind) {
        if (node && node->GetComponent<Button>()) node->SetActive(false);
    }
    m_ObjectBind[Slot::PLAYING]->SetActive(true);
    m_ObjectBind[Slot::PROGRESS]->SetActive(true);
    m_ObjectBind[Slot::CANVAS]->GetComponentInChildren<CanvasGroup>()->SetInteractable(false);
    GameArchive::I()->Init();
    FlowController::I()->ChangeFlow(flow);
    m_IsSelectMenu = true;
}

ASSET_PATH FlowSelectorMenu::GetSelectObjectFlow(int Cursor) const {
    if (Cursor >= 0 && Cursor < FlowCount()) return m_FlowList[Cursor].first;
    Log::Error("GetSelectObjectFlow::対応したフローが見つからなかった：Cursor[{}]", Cursor);
    return {};
}

}  // namespace QelEngineBase
