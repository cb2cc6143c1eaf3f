/*
 * Reads an optional "ponder" or "draw", then a depth, node or time limit, into a plan with its own
 * copy of the options. Node and time limits share the planned and maximum fields. Only PlanTime
 * sets the clock, and its presence makes the search measure time instead of nodes.
 */
#include "engine/ucci/go_plan.h"

#include <algorithm>
#include <chrono>

#include "engine/ucci/words.h"

namespace Sanqo::Classic {
namespace {

constexpr int MAX_BUDGET = 2'000'000'000;
constexpr int MAX_MOVES_TO_GO = 999;
constexpr int MAX_INCREMENT = 999'999;

void PlanTime(SearchLimits& limits, std::string_view text, bool planForPondering) {
    const std::int64_t left = ReadNumber(text, 0, MAX_BUDGET);
    const auto movesToGo = After(text, " movestogo "), increment = After(text, " increment ");
    if (increment && !movesToGo) {
        limits.planned = left / 20 + ReadNumber(*increment, 0, MAX_INCREMENT);
        limits.maximum = left / 2;
    } else {
        const int moves = ReadNumber(movesToGo.value_or(""), 1, MAX_MOVES_TO_GO);
        limits.planned = left / moves;
        // The last move before the control may use all the time left, three moves to go allow
        // 8/10, and six or more allow half.
        limits.maximum = left * std::max(5, 11 - moves) / 10;
    }
    if (planForPondering) limits.planned += limits.planned / 4;
    // This follows the pondering bonus, so the cap grows with it: 60000 ms for 100 moves plans 600
    // and caps the maximum at 6000.
    limits.maximum = std::min(limits.maximum, 10 * limits.planned);
    limits.clock = WholeSecondClock;
}

}  // namespace

std::int64_t WholeSecondClock() {
    using namespace std::chrono;
    // Rounding down means that a search from 12900 to 13050 ms measures 1000, and one from 12050
    // to 12900 measures 0.
    return milliseconds(floor<seconds>(system_clock::now().time_since_epoch())).count();
}

GoPlan PlanGo(std::string_view text, const SearchOptions& options, bool planForPondering) {
    GoPlan plan{.options = options};
    SearchLimits& limits = plan.limits;
    const bool pondering = Consume(text, "ponder ");
    if (!pondering) Consume(text, "draw ");  // No reply can carry the answer to an offer.

    if (Consume(text, "depth ")) {
        limits.depth = ReadNumber(text, 0, MAX_DEPTH);
        if (limits.depth <= MAX_EXHAUSTIVE_DEPTH) plan.options.selective = plan.options.nullMove = false;
    } else if (Consume(text, "nodes ")) {
        limits.planned = ReadNumber(text, 0, MAX_BUDGET);
        // While pondering, a node limit sets no maximum here, and a time limit is not applied at
        // all.
        if (!pondering) limits.maximum = 4 * limits.planned;
    } else if (Consume(text, "time ") && !pondering) {
        PlanTime(limits, text, planForPondering);
        // Without null moves each further depth takes much longer.
        if (!options.nullMove) limits.planned /= 2;
    }
    return plan;
}

}  // namespace Sanqo::Classic
