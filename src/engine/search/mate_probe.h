// A second opinion on the root. Pruning bets that sacrifices and quiet threats lead nowhere, and so can
// overlook a short mate at any depth. The probe has no evaluation to mislead it: it tries runs of checks with
// at most one quiet move among them against every reply, within a small fixed budget.
#pragma once

#include <optional>
#include <stop_token>

#include "engine/board/position.h"

namespace Sanqo::Classic {

struct ForcedMate {
    Move move;
    int plies;
};

// A mate in fewer than `plyLimit` plies. One that it finds is real; one that it does not find may still
// exist.
std::optional<ForcedMate> ProbeForMate(const Position& position, int plyLimit, std::stop_token stop);

}  // namespace Sanqo::Classic
