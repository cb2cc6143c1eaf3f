// The one delayed show of the banner. It waits in scaled time and ends with the component that hosts it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace TolkAdmob {

class DelayHelper {
public:
    static constexpr std::string_view LogTag = "TolkAdmob.DelayHelper";

    // Replaces the delay that is recorded, if there is one.
    static void StartDelay(const Platform::Component& hostBehaviour, float seconds, Platform::Action action);
    static void StopDelay();
    // A delay that has run out stays recorded until it is stopped or replaced.
    static bool IsDelayRunning() { return Current().delayRoutine.has_value(); }

private:
    static DelayHelper& Current();
    static void StopAndNullRoutine(std::optional<Platform::RoutineHandle>& routine);
    static Platform::Routine DelayRoutine(float seconds, Platform::Action action);

    std::optional<Platform::RoutineHandle> delayRoutine;
};

}  // namespace TolkAdmob
