#pragma once

#include "engine/base/Clocks.h"

namespace QelEngineBase {

/// The server's time, as the local time plus a lag.
class ServTime {
public:
    using TimePoint = engine::WallClock::TimePoint;

    static TimePoint Now();
    /// Now jumps to that time.
    static void AdjustStep(TimePoint DestinationTime);
    /// The lag changes gradually, over twice as long as it has to change by, so that Now never runs
    /// backwards.
    static void AdjustSlew(TimePoint DestinationTime);
    /// Brings a gradual adjustment up to date.
    static void Adjust();

private:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    static Ticks LagTo(TimePoint time);

    static inline Ticks ServerLagTicks{};
    static inline bool IsSlewing = false;
    static inline Ticks LerpSrcTicks{};
    static inline Ticks LerpDstTicks{};
    static inline Ticks SlewingTicks{};
    static inline TimePoint SlewBeginTime;
};

}  // namespace QelEngineBase
