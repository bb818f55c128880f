/*
 * Shows the stamp list as a grid of cells cloned from one template node, and hands a chosen stamp
 * to the detail view. OnUpdate moves m_Jobno on by a step per call: the list is read and the cells
 * are built, the following call brings them in, and after Out2D they are destroyed. m_StampList
 * and m_StampObjList share their indices, and a click handler keeps the index it was made with, so
 * a change to one list's order has to reach the other.
 */
#include "cards/binder/StampSetScript.h"

#include <algorithm>

#include "cards/ListScrollbar.h"
#include "cards/binder/StampDetallScript.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "ui2d/controls/CmnButtonScript.h"
#include "ui2d/display/Cmn2DScript.h"

namespace {

// The content's grid has to agree with these two.
constexpr int kColumns = 3;
constexpr float kRowSpacing = 35.0f;

float HeightOf(const engine::SceneNode& node) {
    return node.GetRect()->SizeDelta().y;
}

}  // namespace

void StampSetScript::Reflect(engine::Type<StampSetScript>& type) {
    type.Field("m_Cmn2D_StampSet", &StampSetScript::m_Cmn2D_StampSet);
    type.Field("m_ScrollRect", &StampSetScript::m_ScrollRect);
    type.Field("m_Scrollbar", &StampSetScript::m_Scrollbar);
    type.Field("m_ContentObj", &StampSetScript::m_ContentObj);
    type.Field("m_StampListObj", &StampSetScript::m_StampListObj);
    type.Field("m_SortButton", &StampSetScript::m_SortButton);
    type.Field("m_EmptyMessage", &StampSetScript::m_EmptyMessage);
    type.Field("m_StampDetallSet", &StampSetScript::m_StampDetallSet);
    type.Field("m_HaveCount", &StampSetScript::m_HaveCount);
    type.Method("OnClick_SortButton", &StampSetScript::OnClick_SortButton);
    type.Method("OnClick_StampInfo", &StampSetScript::OnClick_StampInfo);
    type.Method("OnClick_StampInfoClose", &StampSetScript::OnClick_StampInfoClose);
    type.Method("OnValueChanged", &StampSetScript::OnValueChanged);
}

void StampSetScript::Out2D() {
    m_Jobno = JOBNO::END;
    Base2D::Out2D(m_Cmn2D_StampSet);
    for (const auto& cell : m_StampObjList) Base2D::Out2D(cell);
}

void StampSetScript::OnUpdate() {
    switch (m_Jobno) {
        // Only a fresh opening reads the database; INIT alone rebuilds from the list in memory.
        // The fall-through builds the cells in the same update.
        case JOBNO::INIT_FIRST: m_StampList = CardListDBMgr::I()->GetStampList(true); [[fallthrough]];
        case JOBNO::INIT:
            MakeDispStampList();
            Base2D::In2D(m_Cmn2D_StampSet);
            m_Jobno = JOBNO::STAMP_IN;
            break;
        case JOBNO::STAMP_IN:
            BringCellsIn();
            m_Jobno = JOBNO::STAMP_LIST;
            break;
        case JOBNO::END:
            destroy();
            m_Jobno = JOBNO::END_WAIT;
            break;
        case JOBNO::END_WAIT: m_Jobno = JOBNO::IDLE; break;
        case JOBNO::IDLE:
        case JOBNO::STAMP_LIST: break;
    }
    AdvanceJobTime();
}

void StampSetScript::MakeDispStampList() {
    if (!m_IsSortAsending) std::ranges::reverse(m_StampList);
    m_EmptyMessage->SetActive(m_StampList.empty());
    m_ScanCount = static_cast<int>(m_StampList.size());
    m_HaveCount->SetText(std::to_string(m_ScanCount));
    // AddCell appends, so old cells left in the list would push the new ones off the indices of
    // their stamps.
    destroy();

    // Rounds up, so that a part-filled row gets its height too: 7 stamps give (7 + 2) / 3 = 3
    // rows, and no stamps give 2 / 3 = 0.
    const int rows = (m_ScanCount + kColumns - 1) / kColumns;
    engine::RectTransform& content = *m_ContentObj->GetRect();
    content.SetSizeDelta({content.SizeDelta().x, (HeightOf(*m_StampListObj) + kRowSpacing) * rows});

    for (int idx = 0; idx < m_ScanCount; ++idx) AddCell(idx);
    for (int idx = m_ScanCount - 1; idx >= 0; --idx)
        m_StampObjList[idx]->ChangeTexture_Stamp(m_StampList[idx].Value);
}

void StampSetScript::AddCell(int idx) {
    const engine::Ref<engine::SceneNode> node = m_StampListObj->Clone(m_ContentObj);
    // Stored before the check for a button, since a cell without one must still take up its index.
    // The local is a copy of the Ref, because a reference into the vector would dangle once it
    // grows.
    const engine::Ref<Cmn2DScript> cell = m_StampObjList.emplace_back(node->GetComponent<Cmn2DScript>());
    const auto button = node->GetComponentInChildren<engine::Button>();
    if (!button) return;
    button->onClick.Add([self = engine::Ref<StampSetScript>(this), cell, idx] {
        self->OnClick_StampInfo(idx);
        cell->OnClick_PlaySE_SelectButton();
    });
}

void StampSetScript::BringCellsIn() {
    for (const auto& cell : m_StampObjList) Base2D::In2D(cell);
    if (!m_Scrollbar) return;
    // A bar that is at the top already, or hidden, would leave the content where it last was.
    m_ScrollRect->SetVerticalNormalizedPosition(1.0f);
    m_Scrollbar->SetValue(1.0f);
    m_Scrollbar->SetNumberOfSteps(m_ScanCount);
    OnValueChanged();
}

void StampSetScript::destroy() {
    // The exchange empties m_StampObjList before the first cell goes, so a second call finds
    // nothing to do.
    for (const auto& cell : std::exchange(m_StampObjList, {})) {
        cell->ReleaseTex();
        cell->Node()->Destroy();
    }
}

void StampSetScript::OnValueChanged() {
    if (!m_Scrollbar) return;
    FitListScrollbar(*m_Scrollbar, *m_ScrollRect, HeightOf(*m_ContentObj), HeightOf(*m_StampListObj));
}

void StampSetScript::OnClick_SortButton() {
    m_IsSortAsending = !m_IsSortAsending;
    m_SortButton->ChangeSort(m_IsSortAsending);
    // Moving the children to the end one by one, from the last to the first, reverses them: A B C
    // stays, then becomes A C B, then C B A. The indices in the click handlers still fit, because
    // m_StampList keeps its order.
    for (int i = m_ContentObj->ChildCount() - 1; i >= 0; --i) m_ContentObj->Child(i)->MoveToLastSibling();
}

void StampSetScript::OnClick_StampInfo(int idx) {
    m_StampDetallSet->In2D(m_StampList.at(idx));
}

void StampSetScript::OnClick_StampInfoClose() {
    m_StampDetallSet->Out2D();
}
