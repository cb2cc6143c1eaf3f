// Static exchange evaluation: what a move wins or loses if both sides go on capturing on its square, least
// valuable piece first, for as long as that pays. Pins are ignored.
#pragma once

#include "engine/board/board.h"

namespace Sanqo::Classic {

// Indexed by Kind. The general is never captured, and an empty square is worth nothing.
inline constexpr std::array<int, KIND_COUNT + 1> EXCHANGE_VALUES = {100, 170, 170, 450, 450, 1000, 0, 0};

inline int ExchangeValue(Piece piece) {
    return EXCHANGE_VALUES[KindOf(piece)];
}

bool ExchangeGainsAtLeast(const Board& board, Move move, int threshold);

}  // namespace Sanqo::Classic
