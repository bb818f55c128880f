#pragma once

#include <string>

#include "engine/base/Clocks.h"

namespace QelEngineBase {

/// Logs the time from its construction to Dispose, or else to the end of its scope.
class QelStopWatch {
public:
    explicit QelStopWatch(std::string Name) : m_Name(std::move(Name)) {}
    QelStopWatch(const QelStopWatch&) = delete;
    ~QelStopWatch() { Dispose(); }

    void Dispose();
    bool IsDisposed() const { return m_IsDisposed; }

private:
    std::string m_Name;
    engine::WallClock::TimePoint m_Time = engine::WallClock::Now();
    bool m_IsDisposed = false;
};

/// Names a stretch of work. No profiler samples it.
class QelProfilerScope {
public:
    explicit QelProfilerScope(std::string Name) : m_Name(std::move(Name)) {}
    QelProfilerScope(std::string_view Name, float Value);
    QelProfilerScope(std::string_view Name, float Value, float Value2);
    QelProfilerScope(const QelProfilerScope&) = delete;
    ~QelProfilerScope() { Dispose(); }

    const std::string& Name() const { return m_Name; }
    void Dispose() { m_IsDisposed = true; }
    bool IsDisposed() const { return m_IsDisposed; }

private:
    std::string m_Name;
    bool m_IsDisposed = false;
};

}  // namespace QelEngineBase
