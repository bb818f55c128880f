#pragma once

#include <functional>
#include <map>

#include "engine/scene/SceneNode.h"
#include "ui2d/list/ListViewNode.h"

/// A list's tabs. Each filters the entries, and remembers where it was scrolled to.
template <class T>
class ListViewTab {
public:
    /// Gets an entry, and the number that was given with it to AddTab.
    using SearchResult = std::function<bool(const std::shared_ptr<T>&, int ext)>;

    void SetToggleGroup(engine::SceneNode* /*tabObj*/) { m_ScrollPosBackupList.clear(); }

    /// Returns its id: 0, 1, 2 and so on.
    int AddTab(SearchResult searchResult, int ext) {
        m_TabList.push_back({std::move(searchResult), ext});
        return static_cast<int>(m_TabList.size()) - 1;
    }

    /// Returns whether the tab has as many matches as when it was left, so that its position still holds.
    bool SelectTab(int id, const ListViewNode<T>& list, float scrollPos) {
        if (!IsRegistered(id, engine::LogLevel::Error)) return false;
        if (m_SelectTabId >= 0) m_ScrollPosBackupList[m_SelectTabId] = {scrollPos, GetSearchCount()};
        m_SelectTabId = id;
        UpdateList(list);
        return m_ScrollPosBackupList.contains(id) &&
               m_ScrollPosBackupList[id].searchCount == GetSearchCount();
    }

    void UpdateList(const ListViewNode<T>& list) {
        if (!IsRegistered(m_SelectTabId, engine::LogLevel::Warning)) return;
        const SearchParam& tab = m_TabList[m_SelectTabId];
        m_SearchList.clear();
        for (int i = 0; i < list.GetCount(); ++i) {
            if (tab.method(list.GetNode(list.GetKey(i)), tab.ext)) m_SearchList.push_back(list.GetKey(i));
        }
    }

    int GetSearchCount() const { return static_cast<int>(m_SearchList.size()); }

    /// The key of the match with that display number, or -1.
    int GetSearchID(int no) const {
        if (no >= 0 && no < GetSearchCount()) return m_SearchList[no];
        engine::Log::Warning("指定したノードは現在対象になっていないノードです  id:{0}", no);
        return -1;
    }

    float GetScrollBackupPos() const {
        if (m_ScrollPosBackupList.contains(m_SelectTabId))
            return m_ScrollPosBackupList.at(m_SelectTabId).scrollPos;
        ReportUnknown(m_SelectTabId, engine::LogLevel::Warning);
        return 1.0f;
    }

private:
    struct SearchParam {
        SearchResult method;
        int ext;
    };
    struct ScrollPosBackup {
        float scrollPos;
        int searchCount;
    };

    static void ReportUnknown(int id, engine::LogLevel level) {
        engine::Log::Write(level, fmt::format("選択したタブが登録されていません  id:{0}", id));
    }

    bool IsRegistered(int id, engine::LogLevel level) const {
        const bool registered = id >= 0 && id < std::ssize(m_TabList);
        if (!registered) ReportUnknown(id, level);
        return registered;
    }

    std::vector<SearchParam> m_TabList;
    std::vector<int> m_SearchList;  ///< Keys, by display number.
    std::map<int, ScrollPosBackup> m_ScrollPosBackupList;
    int m_SelectTabId = -1;
};
