// A square of the board. Row 0 is Red's back rank and row 9 is Black's; the river lies between rows 4 and 5.
// Columns 0 to 8 are written "a" to "i" for both colours, so Red's general starts on "e0".
#pragma once

#include <fmt/core.h>

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Sanqo::Core {

struct BoardPos {
    static constexpr int ROW_COUNT = 10;
    static constexpr int COLUMN_COUNT = 9;

    // The absence of a square, and what a BoardPos is by default.
    static const BoardPos UNKNOWN;

    constexpr BoardPos() = default;
    // The row comes first here, whereas the boards' operations take the column first.
    constexpr BoardPos(int row, int column) : row(row), column(column) {}

    // Reads a square text such as "e0". An unknown letter or digit gives a square off the board; fewer than
    // two characters are std::out_of_range.
    static BoardPos FromNotation(std::string_view posNotation);

    std::string Notation() const;
    std::string ToString() const { return Notation(); }

    constexpr bool IsEqual(BoardPos pos) const { return *this == pos; }
    // False for UNKNOWN alone; a square off the board still has a meaning.
    constexpr bool HasMean() const { return *this != BoardPos(); }
    constexpr bool IsOnBoard() const {
        return row >= 0 && row < ROW_COUNT && column >= 0 && column < COLUMN_COUNT;
    }
    // One step away along a row or a column.
    bool IsNeighbor(BoardPos boardPos) const;

    friend constexpr auto operator<=>(const BoardPos&, const BoardPos&) = default;

    int row = -1;
    int column = -1;
};

inline constexpr BoardPos BoardPos::UNKNOWN;

// Row by row from Red's back rank, each row from column "a".
inline constexpr auto ALL_SQUARES = [] {
    std::array<BoardPos, BoardPos::ROW_COUNT * BoardPos::COLUMN_COUNT> squares{};
    auto next = squares.begin();
    for (int row = 0; row < BoardPos::ROW_COUNT; ++row)
        for (int column = 0; column < BoardPos::COLUMN_COUNT; ++column) *next++ = {row, column};
    return squares;
}();

}  // namespace Sanqo::Core

template <>
struct std::hash<Sanqo::Core::BoardPos> {
    size_t operator()(Sanqo::Core::BoardPos pos) const noexcept {
        return static_cast<size_t>(pos.row) * Sanqo::Core::BoardPos::COLUMN_COUNT +
               static_cast<size_t>(pos.column);
    }
};

template <>
struct fmt::formatter<Sanqo::Core::BoardPos> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(Sanqo::Core::BoardPos pos, format_context& context) const {
        auto out = context.out();
        for (const char c : pos.Notation()) *out++ = c;
        return out;
    }
};
