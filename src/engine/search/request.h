// What a search is asked to do, and what it answers.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <stop_token>
#include <vector>

#include "engine/board/types.h"

namespace Sanqo::Classic {

inline constexpr int MAX_DEPTH = 32;

struct SearchOptions {
    bool useTable = true;
    bool nullMove = true;
    // The full evaluation, or else material and square tables alone.
    bool positional = true;
    // Off leaves a plain principal-variation search with killers, history and check extension. Without null
    // moves as well, it overlooks nothing within its depth.
    bool selective = true;
    // The limits are looked at once in this many nodes, which must be a power of two.
    int pollInterval = 4096;
    // Sleeps for a millisecond at each poll.
    bool idle = false;
    // If set, is asked once for each root move, and the answer is added to that move's scores short of mate.
    std::function<int()> noise;
};

struct SearchLimits {
    static constexpr std::int64_t UNLIMITED = std::numeric_limits<std::int64_t>::max();

    int depth = MAX_DEPTH;
    // Measures the effort for the two limits below, in any unit. Without a clock, effort is counted in nodes.
    std::function<std::int64_t()> clock;
    // No new depth is begun beyond this effort, or beyond a half or a quarter of it when the choice is easy.
    std::int64_t planned = UNLIMITED;
    // Beyond this effort the search breaks off, though not before it has finished depth 1.
    std::int64_t maximum = UNLIMITED;
    // Breaks the search off at its next poll.
    std::stop_token stop;
    // Not to be played at the root.
    std::vector<Move> banned;
};

struct SearchResult {
    // No move if there is none to play, or at depth 0.
    Move move{};
    // For the side to move.
    int score = 0;
    // The last depth that was finished.
    int depth = 0;
    std::int64_t nodes = 0;
};

}  // namespace Sanqo::Classic
