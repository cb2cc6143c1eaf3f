// A position from self-play, reduced to what the evaluation finds in it and what it should have said.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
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
    // The share of its lead that each side can use.
    std::array<float, 2> usable;
    // 1 in the opening, 0 with no officers left.
    float phase;
    // Red's expected points.
    float target;
};

// The lead at which the odds of winning are e to 1. It fixes the scale of all scores.
inline constexpr float SCORE_SCALE = 200;

float ExpectedPoints(float lead);

// Reads the games that `selfplay generate` wrote, shuffled but for the last `1 / heldOutPart`, which stays
// whole games.
//
// A position's target is a blend of its own score, the scores that followed and at last the result, each
// weighing `foresight` times as much as the one before. Early scores know little; the result knows all, but
// is mostly noise.
std::vector<Sample> ReadSamples(std::span<const std::string> paths, float foresight, int heldOutPart);

}  // namespace Tune
