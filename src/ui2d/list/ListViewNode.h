#pragma once

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "util/collections/OrderedMap.h"

/// A list's entries by key. The table stays shared with whoever gave it, and a null entry is none.
template <class T>
class ListViewNode {
public:
    using Entry = std::shared_ptr<T>;
    using Table = OrderedMap<int, Entry>;
    using SharedTable = std::shared_ptr<Table>;

    void InitNodeList(SharedTable nodeList) { SetNodeList(std::move(nodeList)); }
    void SetNodeList(SharedTable nodeList) {
        m_NodeList = std::move(nodeList);
        m_Keys.clear();
        for (const auto& [key, entry] : *m_NodeList) m_Keys.push_back(key);
    }
    /// Returns whether the sequence of keys has changed.
    bool UpdateNodeList(SharedTable nodeList) {
        const std::vector<int> before = m_Keys;
        SetNodeList(std::move(nodeList));
        return m_Keys != before;
    }

    int GetCount() const { return static_cast<int>(m_Keys.size()); }
    bool ContainsKey(int key) const { return m_NodeList->contains(key); }

    Entry GetNode(int key) const {
        if (ContainsKey(key)) return m_NodeList->at(key);
        engine::Log::Error("存在しないキーが指定されています  key:{0}", key);
        return nullptr;
    }

    int GetKey(int index) const {
        if (index >= 0 && index < GetCount()) return m_Keys[index];
        engine::Log::Error("範囲外のindexが指定されています  index:{0}", index);
        return -1;
    }

private:
    SharedTable m_NodeList = std::make_shared<Table>();
    std::vector<int> m_Keys;
};
