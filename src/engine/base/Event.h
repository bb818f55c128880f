#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Names one listener of one event. 0 names none.
using ListenerId = uint32_t;

/// Listeners that are called in the order in which they were added. They may add and remove listeners while
/// they run; one added meanwhile waits for the next invocation.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        m_Entries.push_back({++m_LastId, std::make_shared<Listener>(std::move(listener))});
        return m_LastId;
    }
    void Remove(ListenerId id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAll() { m_Entries.clear(); }
    bool IsEmpty() const { return m_Entries.empty(); }

    void Invoke(Args... args) const {
        std::vector<std::weak_ptr<Listener>> pending;
        for (const Entry& entry : m_Entries) pending.push_back(entry.listener);
        for (const auto& weak : pending) {
            if (const auto listener = weak.lock()) (*listener)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };

    std::vector<Entry> m_Entries;
    ListenerId m_LastId = 0;
};

}  // namespace engine
