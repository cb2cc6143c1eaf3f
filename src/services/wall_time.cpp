#include "services/wall_time.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

#include "platform/scene/runtime.h"

namespace Services {

using namespace std::chrono;

WallTime WallTimeNow() {
    const system_clock::time_point now = Platform::Runtime::Current().application.now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return WallTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

std::string FormatWallTime(WallTime time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}{:02}{:02}_{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<WallTime> ParseWallTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d%2d%2d_%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return {};
    const year_month_day date = year(y) / mo / d;
    if (!date.ok()) return {};

    // Writing it out again catches all that the scan lets through: signs, blanks, a 25th hour, a tail.
    const WallTime time = local_days(date) + hours(h) + minutes(mi) + seconds(s);
    return FormatWallTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace Services
