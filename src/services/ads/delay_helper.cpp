/*
 * Runs one action after a delay, as a routine on the host component, and keeps its handle so that
 * a later start or stop can end it.
 */
#include "services/ads/delay_helper.h"

#include "base/log.h"
#include "platform/scene/runtime.h"

namespace TolkAdmob {

using namespace Platform;

void DelayHelper::StartDelay(const Component& hostBehaviour, float seconds, Action action) {
    if (IsDelayRunning()) {
        Base::LogWarning("{}: Stop a running delayRoutine to start new one.", LogTag);
        StopAndNullRoutine(Current().delayRoutine);
    }
    Current().delayRoutine = hostBehaviour.StartRoutine(DelayRoutine(seconds, std::move(action)));
}

void DelayHelper::StopDelay() {
    if (!IsDelayRunning()) return;
    Base::LogInfo("{}: Stop delayRoutine.", LogTag);
    StopAndNullRoutine(Current().delayRoutine);
}

DelayHelper& DelayHelper::Current() {
    return Runtime::Current().Shared<DelayHelper>();
}

void DelayHelper::StopAndNullRoutine(std::optional<RoutineHandle>& routine) {
    // Both callers check IsDelayRunning first, because an empty optional must not be dereferenced.
    routine->Stop();
    routine.reset();
}

// Both parameters are taken by value, so the routine still has them after the wait.
Routine DelayHelper::DelayRoutine(float seconds, Action action) {
    Base::LogInfo("{0}: Run a delay routine in {1}s", LogTag, seconds);
    co_await Seconds(seconds);
    InvokeIfSet(action);
}

}  // namespace TolkAdmob
