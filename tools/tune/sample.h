// A position from self-play, reduced to what the evaluation finds in it and what it should have said.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Tune {

struct Feature {
    std::uint16_t weight;
    std::int16_t count;
};

struct Sample {
    // Red's counts less Black's.
    std::vector<Feature> linear;
    // By the attacking side.
    std::array<std::vector<Feature>, 2> danger;
    // By the leading side.
    std::array<int, 2> endingClass;
    // 1 in the opening, 0 with no officers left.
    float phase;
    // Red's expected points.
    float target;
};

// The lead at which the odds of winning are e to 1. It fixes the scale of all scores.
inline constexpr float SCORE_SCALE = 200;

float ExpectedPoints(float lead);

// Reads "FEN;score;points", both for Red. The target is `resultShare` parts the game's result, and for the
// rest the search's opinion, which is less true but far less noisy.
Sample ParseSample(std::string_view line, float resultShare);

}  // namespace Tune
