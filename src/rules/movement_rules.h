// The geometry of the game: how each kind moves on an empty board, and the areas that confine some of them.
#pragma once

#include "rules/enums.h"
#include "rules/rule.h"

namespace Sanqo::Core {

// Each list is built once, on first use.
SharedRules InitializeRules(PieceKind kind, PieceColor color);

bool InOwnHalf(PieceColor color, int row);
bool InPalace(PieceColor color, int column, int row);

}  // namespace Sanqo::Core
