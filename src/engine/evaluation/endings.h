// Many leads in material cannot be turned into a win: a rook does not beat a full guard, nor a horse two
// elephants. Endings are classed by what the leading side attacks with and what the other defends with, and
// each class has a tuned discount on the lead.
#pragma once

#include "engine/board/board.h"

namespace Sanqo::Classic {

inline constexpr int ATTACK_CLASSES = 18;
// No officer, one or two of the lesser ones, a rook, or more.
inline constexpr int DEFENCE_CLASSES = 5;
// From no guards to four.
inline constexpr int GUARD_COUNTS = 5;
inline constexpr int ENDING_CLASSES = ATTACK_CLASSES * DEFENCE_CLASSES * GUARD_COUNTS;

// The discount that leaves nothing of a lead.
inline constexpr int FULL_DISCOUNT = 64;
extern const std::array<std::uint8_t, ENDING_CLASSES> ENDING_DISCOUNTS;

int EndingClass(const Board& board, Color leader);

}  // namespace Sanqo::Classic
