/*
 * Runs submitted jobs on a few threads shared by the whole process. Submit queues a job and counts
 * it as unfinished, a thread takes it from the front and runs it without the lock, and the count
 * drops only afterwards. One mutex guards the queue and the count, and one condition variable
 * announces changes to both.
 */
#include "engine/base/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

class Pool {
public:
    Pool() {
        // Half the hardware threads, but two to four: 6 give 3 and 16 give 4. An unknown number is
        // reported as 0 and gives 2.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
        for (unsigned i = 0; i < count; ++i)
            m_Threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    void Submit(std::function<void()> job) {
        const std::lock_guard lock(m_Mutex);
        m_Queue.push_back(std::move(job));
        ++m_Unfinished;
        // Threads and callers of WaitUntilIdle wait on the same variable, so waking just one could
        // wake the wrong one.
        m_Changed.notify_all();
    }

    // Must not be called from a job, whose own count would keep it waiting forever.
    void WaitUntilIdle() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Unfinished == 0; });
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(m_Mutex);
        // After a stop request this still returns true while jobs are queued, so the queue is
        // emptied before the threads end.
        while (m_Changed.wait(lock, stop, [this] { return !m_Queue.empty(); })) {
            std::function<void()> job = std::move(m_Queue.front());
            m_Queue.pop_front();
            lock.unlock();
            Guarded("a background job", job);
            // Destroys what the job captured while the lock is free and before the job counts as
            // finished. Those destructors may therefore submit jobs, and WaitUntilIdle covers them
            // too.
            job = nullptr;
            lock.lock();
            --m_Unfinished;
            m_Changed.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<std::function<void()>> m_Queue;
    int m_Unfinished = 0;
    std::vector<std::jthread> m_Threads;  ///< Last, so that they are joined before the rest goes.
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Workers::Submit(std::function<void()> job) {
    SharedPool().Submit(std::move(job));
}

void Workers::WaitUntilIdle() {
    SharedPool().WaitUntilIdle();
}

}  // namespace engine
