// Many leads in material cannot be turned into a win: a rook does not beat a full guard, nor a horse an
// elephant. Such a lead is discounted, so that the search steers round these endings, or into them.
#pragma once

#include "engine/board/board.h"

namespace Sanqo::Classic {

inline constexpr int WHOLE_LEAD = 16;

// How much of its lead the side can hope to use, out of WHOLE_LEAD. Never nothing, or the search would not
// care to keep what it has.
int UsableLead(const Board& board, Color leader);

}  // namespace Sanqo::Classic
