/*
 * Keeps game time by adding a fixed step for each Advance, and takes real time from the system's
 * clocks or from a replacement source.
 */
#include "engine/base/Clocks.h"

namespace engine {
namespace {

std::function<WallClock::TimePoint()> g_Source;

}  // namespace

constinit FrameClock::State FrameClock::s_State;

void FrameClock::SetCaptureRate(int rate) {
    s_State.captureRate = rate;
    // A rate of 60 gives a step of 1/60 second. Zero or less is stored, but leaves the step as it
    // was.
    if (rate > 0) s_State.step = 1.0f / static_cast<float>(rate);
}

void FrameClock::Advance() {
    ++s_State.frames;
    s_State.elapsed += Delta();
    s_State.unscaledElapsed += UnscaledDelta();
}

WallClock::TimePoint WallClock::Now() {
    return g_Source ? g_Source() : std::chrono::system_clock::now();
}

double WallClock::Seconds() {
    using Duration = std::chrono::duration<double>;
    if (g_Source) return Duration(g_Source().time_since_epoch()).count();
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::tm WallClock::ToLocal(TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

WallClock::TimePoint WallClock::FromLocal(std::tm local) {
    // A negative flag makes mktime work out itself whether daylight saving time applies.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void WallClock::Replace(std::function<TimePoint()> source) {
    g_Source = std::move(source);
}

}  // namespace engine
