/*
 * Checks the size a window gets for a wished size and a usable display area, from a table of
 * asked, usable and fitted sizes.
 */
#include "platform/host/window.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

TEST(Window, IsFittedIntoTheDisplayKeepingItsShapeButNoSideBelowTheSmallest) {
    using Size = glm::ivec2;
    // The smallest side, 64, wins even over the display: 8192 x 64 in 8000 x 60 is scaled by 60 /
    // 64 to 7680 x 60, then the height goes back up to 64.
    const std::vector<std::tuple<Size, Size, Size>> cases{
        {{1280, 720}, {1920, 1080}, {1280, 720}}, {{640, 480}, {640, 480}, {640, 480}},
        {{1600, 1600}, {800, 450}, {450, 450}},   {{1280, 720}, {640, 480}, {640, 360}},
        {{720, 1280}, {640, 480}, {270, 480}},    {{8192, 8192}, {640, 480}, {480, 480}},
        {{8192, 64}, {640, 480}, {640, 64}},      {{64, 8192}, {640, 480}, {64, 480}},
        {{8192, 100}, {640, 480}, {640, 64}},     {{8192, 64}, {8000, 60}, {7680, 64}},
    };
    for (const auto& [asked, usable, fitted] : cases) {
        const Size size = Platform::FitWindow(asked, usable);
        EXPECT_EQ(size, fitted) << asked.x << 'x' << asked.y << " in " << usable.x << 'x' << usable.y
                                << " is " << size.x << 'x' << size.y;
    }
}

}  // namespace
