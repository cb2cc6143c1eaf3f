// Turns the text after "go " into the limits and options of a search.
#pragma once

#include <string_view>

#include "engine/search/request.h"

namespace Sanqo::Classic {

// Searches to a fixed depth up to this one are the lower rungs of the ladder. They take no time to speak of,
// so they prune nothing: such an opponent sees all that lies within its depth, and little beyond.
inline constexpr int MAX_EXHAUSTIVE_DEPTH = 5;

struct GoPlan {
    SearchLimits limits;
    SearchOptions options;
};

// Milliseconds since the epoch, in steps of a whole second: the clock of timed searches.
std::int64_t WholeSecondClock();

// `planForPondering` allows a timed search a quarter more.
GoPlan PlanGo(std::string_view text, const SearchOptions& options, bool planForPondering);

}  // namespace Sanqo::Classic
