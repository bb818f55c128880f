#include "util/system/DateTimeUtility.h"

#include "engine/base/Clocks.h"

namespace qel::DateTimeUtility {
namespace {

constexpr int kGameDayStartHour = 4;

}  // namespace

int64_t GetUnixTimeSeconds(std::tm dt, bool isUtc) {
    return isUtc ? timegm(&dt) : std::chrono::system_clock::to_time_t(engine::WallClock::FromLocal(dt));
}

std::tm GetDateTime(int64_t unixTimeSeconds) {
    return engine::WallClock::ToLocal(std::chrono::system_clock::from_time_t(unixTimeSeconds));
}

bool IsSameGameDay(const std::tm& dt1, const std::tm& dt2) {
    return GetUnixTimeSeconds(GetGameToday(dt1), true) == GetUnixTimeSeconds(GetGameToday(dt2), true);
}

std::tm GetGameToday(std::tm dt) {
    // timegm serves as a calendar that knows no summer time: it carries the hours over into the date.
    dt.tm_hour -= kGameDayStartHour;
    timegm(&dt);
    dt.tm_hour = kGameDayStartHour;
    dt.tm_min = dt.tm_sec = 0;
    return dt;
}

}  // namespace qel::DateTimeUtility
