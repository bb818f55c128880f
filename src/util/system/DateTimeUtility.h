#pragma once

#include <cstdint>
#include <ctime>

namespace qel {

/// Dates and times are local unless said otherwise. A game day starts at 04:00.
namespace DateTimeUtility {

int64_t GetUnixTimeSeconds(std::tm dt, bool isUtc = false);
std::tm GetDateTime(int64_t unixTimeSeconds);
bool IsSameGameDay(const std::tm& dt1, const std::tm& dt2);
/// The start of the game day that holds `dt`.
std::tm GetGameToday(std::tm dt);

}  // namespace DateTimeUtility
}  // namespace qel
