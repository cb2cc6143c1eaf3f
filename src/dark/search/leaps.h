// Where the short-range pieces can land from each square, in descending order of target.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "dark/search/squares.h"

namespace Darkchess::ChessEngine {

struct Offset {
    int rows;
    int columns;
};

struct Leap {
    std::uint8_t to;
    std::uint8_t blocker;  // The horse's leg or the elephant's eye; unused for single steps.
};

struct Leaps {
    std::array<Leap, 8> leaps{};
    int count = 0;

    const Leap* begin() const { return leaps.data(); }
    const Leap* end() const { return leaps.data() + count; }
};

using LeapTable = std::array<Leaps, SQUARE_COUNT>;

// The leaps that stay on the board, from every square.
constexpr LeapTable MakeLeapTable(std::initializer_list<Offset> offsets) {
    LeapTable table{};
    for (int from = 0; from < SQUARE_COUNT; ++from) {
        for (const Offset offset : offsets) {
            const int row = IndexRow(from) + offset.rows;
            const int column = IndexColumn(from) + offset.columns;
            if (row < 0 || row >= ROW_COUNT || column < 0 || column >= COLUMN_COUNT) continue;
            const int blocker = from + offset.rows / 2 * COLUMN_COUNT + offset.columns / 2;
            table[from].leaps[table[from].count++] = {static_cast<std::uint8_t>(row * COLUMN_COUNT + column),
                                                      static_cast<std::uint8_t>(blocker)};
        }
    }
    return table;
}

inline constexpr LeapTable HORSE_LEAPS =
    MakeLeapTable({{2, 1}, {2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {-2, 1}, {-2, -1}});
inline constexpr LeapTable ELEPHANT_LEAPS = MakeLeapTable({{2, 2}, {2, -2}, {-2, 2}, {-2, -2}});
inline constexpr LeapTable DIAGONAL_STEPS = MakeLeapTable({{1, 1}, {1, -1}, {-1, 1}, {-1, -1}});
inline constexpr LeapTable STRAIGHT_STEPS = MakeLeapTable({{1, 0}, {0, 1}, {0, -1}, {-1, 0}});

}  // namespace Darkchess::ChessEngine
