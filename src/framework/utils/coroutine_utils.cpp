/*
 * Turns delay choices into waits and supplies routines that poll once a frame or run an action
 * after a wait.
 */
#include "framework/utils/coroutine_utils.h"

#include "platform/scene/runtime.h"

using namespace Platform;

namespace TolkCommon::Utils {

Wait CoroutineUtils::YieldDelay(CoroutineDelay pDelay) {
    switch (pDelay) {
        case CoroutineDelay::Second_01: return WAIT_FOR_SECONDS_01;
        case CoroutineDelay::Second_03: return WAIT_FOR_SECONDS_03;
        case CoroutineDelay::Second_05: return WAIT_FOR_SECONDS_05;
        case CoroutineDelay::Second_1: return WAIT_FOR_SECONDS_1;
        case CoroutineDelay::Second_2: return WAIT_FOR_SECONDS_2;
        case CoroutineDelay::Second_3: return WAIT_FOR_SECONDS_3;
        case CoroutineDelay::Second_5: return WAIT_FOR_SECONDS_5;
        // Frame_1 has no case of its own and lands here.
        default: return NEXT_FRAME;
    }
}

Routine CoroutineUtils::WaitForFrames(int frames) {
    // Zero or a negative count ends the routine without waiting.
    for (int passed = 0; passed < frames; ++passed) co_await NEXT_FRAME;
}

Routine CoroutineUtils::WaitForTouch() {
    while (!Runtime::Current().input.WasPointerPressed()) co_await NEXT_FRAME;
}

}  // namespace TolkCommon::Utils

namespace TolkUI::Utils {

// The action is taken by value, so the routine owns it for the whole wait; with an empty one the
// wait just runs out.
Routine CoroutineUtils::DelayActionCoroutine(Wait delaySeconds, Action action) {
    co_await delaySeconds;
    if (action) action();
}

}  // namespace TolkUI::Utils
