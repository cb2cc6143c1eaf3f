// Plays the moves of a game, which may come from anywhere, and says what each one did.
#pragma once

#include "engine/board/position.h"

namespace Sanqo::Classic {

// The bits of a move's status.
namespace Status {
inline constexpr int CAPTURE = 1;
inline constexpr int CHECK = 2;
inline constexpr int MATE = 4;  // Stalemate too.
inline constexpr int REPETITION = 8;
inline constexpr int MOVER_WINS = 16;  // With REPETITION, as is the next.
inline constexpr int MOVER_LOSES = 32;
inline constexpr int DRAW = 64;
inline constexpr int REFUSED = 128;  // The mover would be in check, or the history is full.
inline constexpr int ILLEGAL = 256;
}  // namespace Status

// Makes the move unless its status is REFUSED or ILLEGAL.
int PlayMove(Position& position, Move move);

}  // namespace Sanqo::Classic
