// The worth of a playable board to the side to move, without looking ahead.
#pragma once

#include "engine/board/board.h"

namespace Sanqo::Classic {

// The phase runs from this, with all officers on the board, down to 0.
inline constexpr int OPENING_PHASE = 16;
// A general's danger counts as its square over this.
inline constexpr int DANGER_DIVISOR = 256;

inline int Phase(const Board& board) {
    int phase = 0;
    for (const Color color : {Red, Black})
        phase += 2 * board.Count(color, Rook) + board.Count(color, Cannon) + board.Count(color, Horse);
    return phase;
}

int Evaluate(const Board& board);
// By material and square tables alone.
int EvaluateSimply(const Board& board);

}  // namespace Sanqo::Classic
