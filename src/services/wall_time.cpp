/*
 * Turns the runtime's clock into local time, and local time into fixed-width text and back. The
 * moment comes from application.now, so replacing that function sets the time here too.
 */
#include "services/wall_time.h"

#include <fmt/core.h>

#include <cstdio>

#include "platform/scene/runtime.h"

namespace Services {

using namespace std::chrono;

WallTime WallTimeNow() {
    return Base::ToLocalTime(Platform::Runtime::Current().application.now());
}

std::string FormatWallTime(WallTime time) {
    // floor rounds down before 1970 as well, where a cast would round up and leave a negative
    // clock.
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
    // Month 13 must leave here, since its conversion to local_days has no specified result.
    if (!date.ok()) return {};

    // Writing it out again catches all that the scan lets through: signs, blanks, a 25th hour, a tail.
    const WallTime time = local_days(date) + hours(h) + minutes(mi) + seconds(s);
    return FormatWallTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace Services
