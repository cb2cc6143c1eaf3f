// The date and time as the device's clock shows them, in the form in which they are stored:
// "20240105_21:07:09", whatever the device's language and calendar.
#pragma once

#include <optional>
#include <string>

#include "base/local_time.h"

namespace Services {

using WallTime = Base::LocalTime;

WallTime WallTimeNow();
std::string FormatWallTime(WallTime time);
// Accepts exactly what FormatWallTime writes.
std::optional<WallTime> ParseWallTime(const std::string& text);

}  // namespace Services
