#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

/// Counts the objects of its owner class that exist, so that a test can tell a leak from a cache. The class
/// holds one as a member and reads the count through `Live()`. A copy counts as one more; assignment changes
/// nothing. Safe on any thread.
template <class Owner>
class LiveCount {
public:
    LiveCount() noexcept { s_Live.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) noexcept : LiveCount() {}
    LiveCount& operator=(const LiveCount&) noexcept { return *this; }
    ~LiveCount() { s_Live.fetch_sub(1, std::memory_order_relaxed); }

    static size_t Live() { return s_Live.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<size_t> s_Live = 0;
};

}  // namespace engine
