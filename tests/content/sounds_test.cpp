/*
 * Checks the samples of the game's sounds: loud enough to hear, within 0.9 either way, and close
 * to zero at both ends.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(Sounds, AreAudibleAndNeitherClipNorPop) {
    const Content::Sounds sounds;
    for (const auto& clip : {sounds.move, sounds.slide, sounds.capture, sounds.refusal, sounds.newBoard,
                             sounds.win, sounds.lose, sounds.button, sounds.hint}) {
        SCOPED_TRACE(clip->name);
        const std::vector<float>& samples = clip->samples;
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 0.9f; }));
        EXPECT_GT(std::ranges::max(samples), 0.1f);
        // A jump from silence to a larger first sample would be heard as a click.
        EXPECT_NEAR(samples.front(), 0, 1e-3f);
        EXPECT_NEAR(samples.back(), 0, 1e-3f);
    }
}

}  // namespace
