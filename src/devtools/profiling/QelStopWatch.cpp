/*
 * Logs how long a stop watch ran, and joins a label and its values into the name of a profiler
 * scope.
 */
#include "devtools/profiling/QelStopWatch.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/Log.h"

namespace QelEngineBase {

void QelStopWatch::Dispose() {
    // The flag is set as its old value is read, so the destructor logs nothing after an explicit
    // Dispose.
    if (std::exchange(m_IsDisposed, true)) return;
    const std::chrono::duration<double> elapsed = engine::WallClock::Now() - m_Time;
    engine::Log::Info("[Profile] Stop Watch : {} = {:.3f}s", m_Name, elapsed.count());
}

QelProfilerScope::QelProfilerScope(std::string_view Name, float Value)
    : m_Name(fmt::format("{} {}", Name, Value)) {}

QelProfilerScope::QelProfilerScope(std::string_view Name, float Value, float Value2)
    : m_Name(fmt::format("{} {} {}", Name, Value, Value2)) {}

}  // namespace QelEngineBase
