// Ready-made waits on scaled time, and small routines that wait for frames or a touch.
#pragma once

#include <array>

#include "platform/scene/event.h"
#include "platform/scene/routine.h"

namespace TolkCommon::Utils {

// A new length that YieldDelay should offer needs a constant, an enumerator and a case; without
// the case it falls back to one frame.
struct CoroutineUtils {
    using Wait = Platform::Wait;

    // Names drop the decimal point: a leading zero means a fraction, so 0016 is 0.016 s and 015 is
    // 0.15 s, while 15 is 1.5 s and not fifteen.
    static constexpr Wait WAIT_FOR_SECONDS_0016{0.016f};
    static constexpr Wait WAIT_FOR_SECONDS_0033{0.033f};
    static constexpr Wait WAIT_FOR_SECONDS_005{0.05f};
    static constexpr Wait WAIT_FOR_SECONDS_01{0.1f};
    static constexpr Wait WAIT_FOR_SECONDS_015{0.15f};
    static constexpr Wait WAIT_FOR_SECONDS_02{0.2f};
    static constexpr Wait WAIT_FOR_SECONDS_025{0.25f};
    static constexpr Wait WAIT_FOR_SECONDS_03{0.3f};
    static constexpr Wait WAIT_FOR_SECONDS_04{0.4f};
    static constexpr Wait WAIT_FOR_SECONDS_05{0.5f};
    static constexpr Wait WAIT_FOR_SECONDS_06{0.6f};
    static constexpr Wait WAIT_FOR_SECONDS_075{0.75f};
    static constexpr Wait WAIT_FOR_SECONDS_1{1};
    static constexpr Wait WAIT_FOR_SECONDS_15{1.5f};
    static constexpr Wait WAIT_FOR_SECONDS_2{2};
    static constexpr Wait WAIT_FOR_SECONDS_3{3};
    static constexpr Wait WAIT_FOR_SECONDS_4{4};
    static constexpr Wait WAIT_FOR_SECONDS_5{5};
    static constexpr Wait WAIT_FOR_SECONDS_6{6};

    // The names follow the same pattern, but the underlying values merely count from 0: Second_05
    // is 3, not a time. Adding an entry in the middle shifts the numbers after it.
    enum class CoroutineDelay {
        Frame_1,
        Second_01,
        Second_03,
        Second_05,
        Second_1,
        Second_2,
        Second_3,
        Second_5
    };

    // A value outside the enum waits one frame.
    static Wait YieldDelay(CoroutineDelay pDelay);
    static constexpr Wait WaitForDuration(float seconds) { return Platform::Seconds(seconds); }
    static Platform::Routine WaitForFrames(int frames);
    // Ends in the first frame in which the pointer goes down, the present one included.
    static Platform::Routine WaitForTouch();
};

}  // namespace TolkCommon::Utils

namespace TolkUI::Utils {

// A separate set under the same struct name, so qualify it where both namespaces are visible.
struct CoroutineUtils {
    using Wait = Platform::Wait;

    static constexpr Wait WAIT_SECONDS_01{0.1f};
    static constexpr Wait WAIT_SECONDS_015{0.15f};
    static constexpr Wait WAIT_SECONDS_025{0.25f};
    static constexpr Wait WAIT_SECONDS_04{0.4f};
    static constexpr Wait WAIT_SECONDS_05{0.5f};
    static constexpr Wait WAIT_SECONDS_075{0.75f};
    static constexpr Wait WAIT_SECONDS_1{1};
    static constexpr Wait WAIT_SECONDS_15{1.5f};
    static constexpr Wait WAIT_SECONDS_2{2};
    static constexpr Wait WAIT_SECONDS_3{3};
    static constexpr Wait WAIT_SECONDS_4{4};
    static constexpr Wait WAIT_SECONDS_5{5};
    static constexpr Wait WAIT_SECONDS_6{6};
    // Index 0 is half a second; from 1 to 6 the index equals the seconds, so element 3 waits 3 s.
    // Inserting another wait in between breaks that match.
    static constexpr std::array WAIT_SECONDS_ARRAY{WAIT_SECONDS_05, WAIT_SECONDS_1, WAIT_SECONDS_2,
                                                   WAIT_SECONDS_3,  WAIT_SECONDS_4, WAIT_SECONDS_5,
                                                   WAIT_SECONDS_6};

    static Platform::Routine DelayActionCoroutine(Wait delaySeconds, Platform::Action action);
    // The qualified name is needed: plain WaitForFrames would call this same function.
    static Platform::Routine WaitForFrames(int frames) {
        return TolkCommon::Utils::CoroutineUtils::WaitForFrames(frames);
    }
};

}  // namespace TolkUI::Utils
