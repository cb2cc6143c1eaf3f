/*
 * Converts squares to and from text, and tests whether two are neighbours.
 */
#include "rules/board_pos.h"

#include <cstdlib>

#include "rules/notation_utils.h"

namespace Sanqo::Core {

BoardPos BoardPos::FromNotation(std::string_view posNotation) {
    return {NotationUtils::RowIndex(posNotation), NotationUtils::ColumnIndex(posNotation)};
}

std::string BoardPos::Notation() const {
    return HasMean() ? NotationUtils::BoardPos(column, row) : "UNKNOWN BoardPos";
}

bool BoardPos::IsNeighbor(BoardPos boardPos) const {
    // The distances add up to 1 for a single straight step; a diagonal step gives 2.
    return std::abs(row - boardPos.row) + std::abs(column - boardPos.column) == 1;
}

}  // namespace Sanqo::Core
