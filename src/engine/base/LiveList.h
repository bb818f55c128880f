#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Pointers, not owned, in the order in which they were added. The list may change during a walk: an item
/// removed before its turn is skipped, and one added is reached in the same walk.
template <class T>
class LiveList {
public:
    void Add(T* item) { m_Items.push_back(item); }

    void Remove(const T* item) {
        const auto found = std::find(m_Items.begin(), m_Items.end(), item);
        if (found == m_Items.end()) return;
        for (Walk* walk = m_Walks; walk; walk = walk->outer) {
            if (static_cast<size_t>(found - m_Items.begin()) < walk->next) --walk->next;
        }
        m_Items.erase(found);
    }

    bool Contains(const T* item) const {
        return std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end();
    }
    /// For reading only: use ForEach when the list may change meanwhile.
    const std::vector<T*>& Items() const { return m_Items; }

    template <class Visit>
    void ForEach(Visit&& visit) {
        for (Walk walk(*this); walk.next < m_Items.size();) visit(*m_Items[walk.next++]);
    }

private:
    struct Walk {
        explicit Walk(LiveList& owner) : list(owner), outer(owner.m_Walks) { list.m_Walks = this; }
        ~Walk() { list.m_Walks = outer; }

        LiveList& list;
        Walk* outer;
        size_t next = 0;
    };

    std::vector<T*> m_Items;
    Walk* m_Walks = nullptr;
};

}  // namespace engine
