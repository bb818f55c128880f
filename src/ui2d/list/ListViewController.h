/*
 * Forwards a derived component's calls to one embedded ListView, which owns the list's state, so
 * that the subclass only supplies the entry type and the data. Reflect fills the node fields; Init
 * passes them on together with the first table and therefore has to run after that. Entries given
 * as a plain span are first turned into a keyed table, then take the same path as a ready one.
 * From there OnUpdate drives the list.
 */
#pragma once

#include "ui2d/list/ListView.h"

/// The base of a component that shows a ListView: it holds the scene's nodes for it, and steps it.
template <class T>
class ListViewController : public engine::Component {
public:
    using Entry = typename ListView<T>::Entry;
    using SharedTable = typename ListView<T>::SharedTable;
    using UpdateNode = typename ListView<T>::UpdateNode;

    static void Reflect(engine::Type<ListViewController>& type) {
        type.Field("m_TabObject", &ListViewController::m_TabObject);
        type.Field("m_ContentObject", &ListViewController::m_ContentObject);
        type.Field("m_ScrollRectObject", &ListViewController::m_ScrollRectObject);
        type.Field("m_ScrollBarObject", &ListViewController::m_ScrollBarObject);
        type.Field("m_NodeObject", &ListViewController::m_NodeObject);
        type.Field("m_NodeNumInPage", &ListViewController::m_NodeNumInPage);
    }

    /// Gives the entries the keys 0, 1, 2 and so on.
    static SharedTable ConvertDictionary(std::span<const Entry> nodeList) {
        // An empty span gives an empty table and not null, which matters because ListViewNode
        // iterates its table without a check.
        const auto table = std::make_shared<typename SharedTable::element_type>();
        // The key is the size before the insertion, so three entries get 0, 1 and 2.
        // ListViewNode::UpdateNodeList compares keys alone, so another span of equal length counts
        // there as an unchanged sequence.
        for (const Entry& entry : nodeList) table->emplace(static_cast<int>(table->size()), entry);
        return table;
    }

    void Init(SharedTable nodeList) {
        // The order here differs from that of the fields. The nodes share one type, so swapping
        // two of them would still compile.
        m_ListView.Init(m_ContentObject, m_ScrollBarObject, m_ScrollRectObject, m_NodeObject, m_NodeNumInPage,
                        std::move(nodeList), m_TabObject);
    }
    void Init(std::span<const Entry> nodeList) { Init(ConvertDictionary(nodeList)); }
    bool UpdateList(SharedTable nodeList) { return m_ListView.UpdateList(std::move(nodeList)); }
    bool UpdateList(std::span<const Entry> nodeList) { return UpdateList(ConvertDictionary(nodeList)); }

    void SetUpdateAction(UpdateNode action) { m_ListView.SetUpdateAction(std::move(action)); }
    void SetInitDelegate(UpdateNode delegate) { m_ListView.SetInitDelegate(std::move(delegate)); }
    void SetUpdateDelegate(UpdateNode delegate) { m_ListView.SetUpdateDelegate(std::move(delegate)); }
    int AddTab(typename ListViewTab<T>::SearchResult searchResult, int ext) {
        return m_ListView.AddTab(std::move(searchResult), ext);
    }
    void SelectTab(int id, bool resetScrollPos) { m_ListView.SelectTab(id, resetScrollPos); }
    void SetScrollRectPostionRate(float rate) { m_ListView.SetScrollRectPostionRate(rate); }
    void SetListVisible(bool visible) { m_ListView.SetListVisible(visible); }
    void Refresh() { m_ListView.Refresh(false); }
    Entry GetNode(int key) const { return m_ListView.GetNode(key); }
    bool ContainsKey(int key) const { return m_ListView.ContainsKey(key); }
    int GetNodeCount() const { return m_ListView.GetNodeCount(); }
    bool IsReady() const { return m_ListView.IsReady(); }

protected:
    ListViewController() = default;

    // A subclass that overrides this must call it, or its list is no longer stepped.
    void OnUpdate() override { m_ListView.Update(); }

private:
    engine::Ref<engine::SceneNode> m_TabObject;
    engine::Ref<engine::SceneNode> m_ContentObject;
    engine::Ref<engine::SceneNode> m_ScrollRectObject;
    engine::Ref<engine::SceneNode> m_ScrollBarObject;
    engine::Ref<engine::SceneNode> m_NodeObject;
    int m_NodeNumInPage = 0;
    ListView<T> m_ListView;
};
