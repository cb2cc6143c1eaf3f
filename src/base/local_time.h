// The time of day that the device's clock shows for an instant, in the device's own time zone.
#pragma once

#include <chrono>

namespace Base {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

LocalTime ToLocalTime(std::chrono::system_clock::time_point instant);

}  // namespace Base
