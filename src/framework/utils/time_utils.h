#pragma once

#include "platform/scene/runtime.h"

namespace TolkCommon::Utils {

struct TimeUtils {
    // Stops or restarts scaled time. It keeps no count, and a freeze outlasts a scene load.
    static void FreezeTime(bool freeze) { Platform::Runtime::Current().clock.timeScale = freeze ? 0 : 1; }
};

}  // namespace TolkCommon::Utils
