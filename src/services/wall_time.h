// The date and time as the device's clock shows them, in the form in which they are stored:
// "20240105_21:07:09", whatever the device's language and calendar.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Services {

using WallTime = std::chrono::local_time<std::chrono::milliseconds>;

WallTime WallTimeNow();
std::string FormatWallTime(WallTime time);
// Accepts exactly what FormatWallTime writes.
std::optional<WallTime> ParseWallTime(const std::string& text);

}  // namespace Services
