#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace QelEngineBase {

/// A named worker. Its owner hands over the input before Begin, and reads the result once IsEnd has given
/// true or Join has returned. A derived class calls Join in its destructor, before its own fields go.
class QelThreadBase {
public:
    explicit QelThreadBase(std::string name) : m_ThreadName(std::move(name)) {}
    virtual ~QelThreadBase() { Join(); }

    /// Throws while an earlier run has not been reaped by IsEnd or Join.
    void Begin();
    /// Only asks: ThreadMain may poll IsCancelRequested.
    void Cancel() { m_CancelRequest = true; }
    bool IsEnd();
    void Join();

protected:
    /// An exception is logged and ends the run.
    virtual void ThreadMain() = 0;
    bool IsCancelRequested() const { return m_CancelRequest; }
    /// Throws as Begin would, for an owner that must not touch the input of a run under way.
    void RequireIdle() const;

private:
    void Run();
    void ReportFailure(std::string_view message, std::string_view source) const;

    std::thread m_Thread;
    std::atomic<bool> m_Running = false;
    std::atomic<bool> m_CancelRequest = false;
    std::string m_ThreadName;
};

}  // namespace QelEngineBase
