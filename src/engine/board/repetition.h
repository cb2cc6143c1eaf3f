// Finds repeated positions and judges them by the Asian rules: perpetual check is the worst offence, then the
// perpetual chase of one piece, and the worse offender loses.
#pragma once

#include "engine/board/position.h"

namespace Sanqo::Classic {

// A game ends when a position has stood this many times before.
inline constexpr int REPETITIONS_TO_END_GAME = 3;

// For the side to move.
enum class Verdict { Draw, Win, Loss };

// How many plies ago the position stood for the `times`-th time, counting backwards, or 0 if it never did.
inline int RepetitionSpan(const Position& position, int times) {
    constexpr int SHORTEST_CYCLE = 4;
    for (int plies = SHORTEST_CYCLE; plies <= position.Now().reversiblePlies; plies += 2)
        if (position.Ago(plies).key == position.Hash() && --times == 0) return plies;
    return 0;
}

// Judges the last `span` plies, which must lead from this position back to itself.
Verdict JudgeRepetition(const Position& position, int span);

}  // namespace Sanqo::Classic
