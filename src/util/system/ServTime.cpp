/*
 * Derives the server's time from the wall clock and a lag kept in static state that all callers
 * share. A step replaces the lag at once; a slew stores a start and a target, and each later Now
 * moves the lag between them by the time elapsed.
 */
#include "util/system/ServTime.h"

namespace QelEngineBase {

using engine::WallClock;
using std::chrono::duration_cast;

ServTime::TimePoint ServTime::Now() {
    Adjust();
    return WallClock::Now() + ServerLagTicks;
}

void ServTime::AdjustStep(TimePoint DestinationTime) {
    ServerLagTicks = LagTo(DestinationTime);
    IsSlewing = false;
}

void ServTime::AdjustSlew(TimePoint DestinationTime) {
    // Settles a slew still under way, so that the new one starts from the lag reached by now.
    Adjust();
    SlewBeginTime = WallClock::Now();
    LerpSrcTicks = ServerLagTicks;
    LerpDstTicks = LagTo(DestinationTime);
    // A lag that must fall by 10 s takes 20 s, during which Now still advances by 10 s.
    SlewingTicks = 2 * std::chrono::abs(LerpDstTicks - LerpSrcTicks);
    // Without a difference there is no slew, since Adjust divides by its length.
    IsSlewing = SlewingTicks != Ticks::zero();
}

void ServTime::Adjust() {
    if (!IsSlewing) return;
    const double x = std::chrono::duration<double>(WallClock::Now() - SlewBeginTime) / SlewingTicks;
    IsSlewing = x < 1.0;
    ServerLagTicks =
        IsSlewing ? duration_cast<Ticks>(LerpSrcTicks + x * (LerpDstTicks - LerpSrcTicks)) : LerpDstTicks;
}

ServTime::Ticks ServTime::LagTo(TimePoint time) {
    return duration_cast<Ticks>(time - WallClock::Now());
}

}  // namespace QelEngineBase
