/*
 * Measures presses and taps frame by frame: pointer events set counters and flags, and Update adds
 * up time while the update flag is set and calls Trigger once the condition is met.
 */
#include "framework/ui/tap_handlers.h"

#include "base/log_utils.h"
#include "platform/scene/runtime.h"

namespace TolkCommon::Components::Touch {

using Utils::LogUtils;

void TapHandler::Trigger(std::string_view logTag) const {
    OnTapTriggered.Raise();
    LogUtils::Log(logTag, "OnTapTriggered.");
}

void LongTapHandler::Reset(bool timing) {
    update = timing;
    timeElapsed = 0;
}

void LongTapHandler::Update() {
    if (!update) return;
    timeElapsed += runtime.clock.DeltaTime();
    if (timeElapsed < TriggerDurationSecs) return;
    // Disarming before Trigger gives one event per press, however long the pointer stays down.
    Reset(false);
    Trigger("LongTapHandler");
}

void MultipleTapHandler::OnPointerClick() {
    SetTapCount(tapCount + 1);
}

void MultipleTapHandler::SetTapCount(int count) {
    tapCount = count;
    update = count > 0;
    // Each tap restarts the break, so with the defaults taps at 0, 1.4 and 2.8 s still count as
    // three.
    timeElapsed = 0;
    LogUtils::Log("MultipleTapHandler", fmt::format("tapCount {0}", tapCount));
}

void MultipleTapHandler::Update() {
    if (!update) return;
    timeElapsed += runtime.clock.DeltaTime();
    if (timeElapsed >= BreakTapCountDurationSecs) SetTapCount(0);
    if (tapCount < TriggerCount) return;
    tapCount = 0;
    update = false;
    Trigger("MultipleTapHandler");
}

}  // namespace TolkCommon::Components::Touch
