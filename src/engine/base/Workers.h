#pragma once

#include <functional>

namespace engine {

/// The process's background threads, for reading, deciphering and decoding.
class Workers {
public:
    /// `job` must own everything it touches: nothing waits for it when its requester goes away.
    static void Submit(std::function<void()> job);
    /// Blocks until no job is queued or running.
    static void WaitUntilIdle();
};

}  // namespace engine
