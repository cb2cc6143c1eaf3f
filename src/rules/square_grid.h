// One value for each square of the board, indexed [row][column].
#pragma once

#include <array>
#include <cstddef>

#include "rules/board_pos.h"

namespace Sanqo::Core {

template <class Value>
using SquareGrid = std::array<std::array<Value, BoardPos::COLUMN_COUNT>, BoardPos::ROW_COUNT>;

// A square off the board is std::out_of_range.
constexpr auto& At(auto& grid, BoardPos square) {
    return grid.at(static_cast<std::size_t>(square.row)).at(static_cast<std::size_t>(square.column));
}

}  // namespace Sanqo::Core
