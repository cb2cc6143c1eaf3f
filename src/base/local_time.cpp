/*
 * Shifts an instant to wall-clock time in the process's zone.
 */
#include "base/local_time.h"

#include <ctime>

namespace Base {

using namespace std::chrono;

LocalTime ToLocalTime(system_clock::time_point instant) {
    const std::time_t stamp = system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&stamp, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included; floor takes -0.5 ms to -1.
    return LocalTime(floor<milliseconds>(instant.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace Base
