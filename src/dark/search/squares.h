// Square indices of the dark engine: 0 is a9, 8 is i9, 81 is a0 and 89 is i0. Red advances towards 0.
#pragma once

namespace Darkchess::ChessEngine {

inline constexpr int COLUMN_COUNT = 9;
inline constexpr int ROW_COUNT = 10;
inline constexpr int SQUARE_COUNT = COLUMN_COUNT * ROW_COUNT;
inline constexpr int FIRST_SQUARE_OF_RED_HALF = SQUARE_COUNT / 2;

constexpr bool IsSquare(int index) {
    return index >= 0 && index < SQUARE_COUNT;
}

// Counted from Black's back rank, the reverse of the board's rows.
constexpr int IndexRow(int index) {
    return index / COLUMN_COUNT;
}

constexpr int IndexColumn(int index) {
    return index % COLUMN_COUNT;
}

// The square as far from the other side's back rank, in the same column.
constexpr int MirroredSquare(int index) {
    return (ROW_COUNT - 1 - IndexRow(index)) * COLUMN_COUNT + IndexColumn(index);
}

}  // namespace Darkchess::ChessEngine
