#pragma once

#include <algorithm>
#include <deque>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui2d/list/ListViewTab.h"

/// A scroll list of any length that has only a page of item nodes: as it scrolls, those that leave at one end
/// are moved to the other and filled anew.
template <class T>
class ListView {
public:
    enum class STATE { NONE, IDLE };
    enum class Direction { Vertical, Horizontal };

    using Entry = typename ListViewNode<T>::Entry;
    using SharedTable = typename ListViewNode<T>::SharedTable;
    using UpdateNode = std::function<void(int key, const Entry& entry, engine::SceneNode& item)>;

    /// These three are set before Init. The delegates fill the items at first; the action does from then on.
    void SetInitDelegate(UpdateNode delegate) { m_InitNode = std::move(delegate); }
    void SetUpdateDelegate(UpdateNode delegate) { m_UpdateNode = std::move(delegate); }
    void SetUpdateAction(UpdateNode action) { m_UpdateAction = std::move(action); }

    void SetContentRoot(const engine::Ref<engine::SceneNode>& contentObj) {
        m_ContentTransform = contentObj->GetRect();
    }
    void SetNodeObj(engine::Ref<engine::SceneNode> nodeObj) { m_NodeObj = std::move(nodeObj); }
    void SetScrollRectObj(const engine::Ref<engine::SceneNode>& scrollRectObj) {
        m_ScrollRect = scrollRectObj->GetComponent<engine::ScrollView>();
    }
    void SetNodeNumInPage(int count) { m_NodeNumInPage = count; }
    int GetNodeNumInPage() const { return m_NodeNumInPage; }

    /// `nodeObj` is the items' template. Without `tabObj` the list has no tabs.
    void Init(engine::SceneNode* contentObj, engine::SceneNode* /*scrollBarObj*/,
              engine::SceneNode* scrollRectObj, engine::SceneNode* nodeObj, int nodeNumInPage,
              SharedTable nodeList, engine::SceneNode* tabObj) {
        m_Node.InitNodeList(std::move(nodeList));
        SetContentRoot(contentObj);
        SetNodeObj(nodeObj);
        SetScrollRectObj(scrollRectObj);
        SetNodeNumInPage(nodeNumInPage);
        InitScroll();
        if (tabObj) m_Tab.emplace().SetToggleGroup(tabObj);
        PresetScroll();
        m_State = STATE::IDLE;
    }
    bool IsReady() const { return m_State == STATE::IDLE; }

    void Update() {
        if (!IsReady()) return;
        if (m_ForceRefresh) Refresh(std::exchange(m_PosReset, false));
        UpdateScroll();
    }

    /// Shows at the next Update. Returns whether the keys changed, in which case the list goes back to its
    /// top.
    bool UpdateList(SharedTable nodeList) {
        m_PosReset = m_Node.UpdateNodeList(std::move(nodeList));
        if (m_Tab) m_Tab->UpdateList(m_Node);
        m_ForceRefresh = true;
        return m_PosReset;
    }

    /// With `scrollReproduction` a reset goes to where the selected tab was left, not to the top.
    void Refresh(bool scrollPosReset, bool scrollReproduction = false) {
        m_ForceRefresh = !IsReady();
        if (m_ForceRefresh) {
            m_PosReset = scrollPosReset;
            return;
        }
        if (scrollPosReset) {
            diffPreFramePosition = 0.0f;
            currentItemNo = 0;
            for (int no = 0; no < std::ssize(m_List); ++no) Place(*m_List[no], no);
        }
        for (int i = 0; i < std::ssize(m_List); ++i) {
            const int no = currentItemNo + i;
            if (!IsListed(no) || GetNodeForDispNo(no)) Fill(*m_List[i], no);
        }
        FitContent(GetNodeCount());
        if (scrollPosReset)
            SetScrollRectPostionRate(scrollReproduction && m_Tab ? m_Tab->GetScrollBackupPos() : 1.0f);
    }

    /// Returns the tab's id, or -1.
    int AddTab(typename ListViewTab<T>::SearchResult searchResult, int ext) {
        return HasTabs() ? m_Tab->AddTab(std::move(searchResult), ext) : -1;
    }
    void SelectTab(int id, bool resetScrollPos) {
        if (!HasTabs()) return;
        const bool unchanged = m_Tab->SelectTab(id, m_Node, m_ScrollRect->VerticalNormalizedPosition());
        Refresh(true, unchanged && !resetScrollPos);
    }

    int GetKeyForDispNo(int no) const { return m_Tab ? m_Tab->GetSearchID(no) : m_Node.GetKey(no); }
    Entry GetNodeForDispNo(int no) const { return GetNode(GetKeyForDispNo(no)); }
    Entry GetNode(int key) const { return m_Node.GetNode(key); }
    bool ContainsKey(int key) const { return m_Node.ContainsKey(key); }
    /// Of the entries that are listed now.
    int GetNodeCount() const {
        return !m_IsListVisible ? 0 : m_Tab ? m_Tab->GetSearchCount() : m_Node.GetCount();
    }
    int GetDispNum() const { return std::min(GetNodeCount(), m_NodeNumInPage); }

    void SetListVisible(bool visible) {
        m_IsListVisible = visible;
        Refresh(false);
    }
    /// 1 is the top.
    void SetScrollRectPostionRate(float rate) { m_ScrollRect->SetVerticalNormalizedPosition(rate); }

private:
    bool IsHorizontal() const { return m_Direction == Direction::Horizontal; }
    bool IsListed(int no) const { return no >= 0 && no < GetNodeCount(); }

    bool HasTabs() const {
        if (m_Tab) return true;
        engine::Log::Error(
            "m_"
            "TabがNULLです。ListViewControllerを継承したクラスのinspector上でTabObjectを設定しているか確認し"
            "てください");
        return false;
    }

    void InitScroll() {
        if (_itemScale < 0.0f) _itemScale = m_NodeObj->GetRect()->SizeDelta()[IsHorizontal() ? 0 : 1];
        m_ScrollRect->SetContent(m_ContentTransform, IsHorizontal(), !IsHorizontal());
        m_List.clear();
        for (int no = 0; no < m_NodeNumInPage; ++no) {
            engine::SceneNode& item = *m_List.emplace_back(m_NodeObj->Clone(m_ContentTransform->Node()));
            item.SetName(std::to_string(no));
            Place(item, no);
        }
    }

    void PresetScroll() {
        for (int no = 0; no < m_NodeNumInPage; ++no) {
            engine::SceneNode& item = *m_List[no];
            item.SetActive(true);
            if (IsListed(no)) {
                m_InitNode(GetKeyForDispNo(no), GetNodeForDispNo(no), item);
                m_UpdateNode(GetKeyForDispNo(no), GetNodeForDispNo(no), item);
            } else {
                m_InitNode(-1, nullptr, item);
                item.SetActive(false);
            }
        }
        m_ScrollRect->SetMovementType(engine::ScrollView::Movement::Elastic);
        FitContent(m_Node.GetCount());
    }

    // An item is recycled once it lies two pitches behind, and brought back as soon as it is needed.
    void UpdateScroll() {
        if (m_List.empty() || _itemScale <= 0.0f) return;
        const engine::Vector2 content = m_ContentTransform->AnchoredPosition();
        const float offset = IsHorizontal() ? content.x : -content.y;
        const int firstBefore = currentItemNo;
        for (; offset - diffPreFramePosition < -2 * _itemScale; ++currentItemNo) {
            diffPreFramePosition -= _itemScale;
            m_List.push_back(m_List.front());
            m_List.pop_front();
        }
        for (; offset - diffPreFramePosition > 0.0f; --currentItemNo) {
            diffPreFramePosition += _itemScale;
            m_List.push_front(m_List.back());
            m_List.pop_back();
        }

        for (int i = 0; i < std::ssize(m_List); ++i) {
            const int no = currentItemNo + i;
            if (no >= firstBefore && no < firstBefore + std::ssize(m_List)) continue;
            Place(*m_List[i], no);
            Fill(*m_List[i], no);
        }
    }

    void Place(engine::SceneNode& item, int no) const {
        const float distance = _itemScale * static_cast<float>(no);
        item.GetRect()->SetAnchoredPosition(IsHorizontal() ? engine::Vector2(distance, 0)
                                                           : engine::Vector2(0, -distance));
    }

    void Fill(engine::SceneNode& item, int no) const {
        item.SetActive(IsListed(no));
        if (IsListed(no) && m_UpdateAction) m_UpdateAction(GetKeyForDispNo(no), GetNodeForDispNo(no), item);
    }

    void FitContent(int entries) const {
        m_ContentTransform->SetSizeDelta(
            {m_ContentTransform->SizeDelta().x, _itemScale * static_cast<float>(entries)});
    }

    ListViewNode<T> m_Node;
    std::optional<ListViewTab<T>> m_Tab;
    STATE m_State = STATE::NONE;
    Direction m_Direction = Direction::Vertical;
    bool m_ForceRefresh = false;  ///< A refresh waits for the next Update.
    bool m_PosReset = false;      ///< That refresh goes back to the top.
    bool m_IsListVisible = true;

    engine::Ref<engine::SceneNode> m_NodeObj;
    engine::Ref<engine::RectTransform> m_ContentTransform;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::deque<engine::Ref<engine::SceneNode>> m_List;  ///< The items, in display order.
    int m_NodeNumInPage = 0;
    float _itemScale = -1.0f;           ///< The pitch; negative until it is measured.
    float diffPreFramePosition = 0.0f;  ///< The scroll offset at which the first item is at the top.
    int currentItemNo = 0;              ///< The first item's display number.

    UpdateNode m_InitNode;
    UpdateNode m_UpdateNode;
    UpdateNode m_UpdateAction;
};
