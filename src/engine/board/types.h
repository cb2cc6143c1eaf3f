// Colours, pieces, squares and moves. The enumerations are plain because their main use is to index tables.
#pragma once

#include <array>
#include <cstdint>

namespace Sanqo::Classic {

enum Color : std::uint8_t { Red, Black };
inline constexpr int COLOR_COUNT = 2;

constexpr Color Opponent(Color color) {
    return static_cast<Color>(color ^ 1);
}

// From the least valuable up, which is the order that exchanges are made in.
enum Kind : std::uint8_t { Soldier, Adviser, Elephant, Horse, Cannon, Rook, General, NoKind };
inline constexpr int KIND_COUNT = 7;
inline constexpr std::array<Kind, KIND_COUNT> KINDS = {Soldier, Adviser, Elephant, Horse,
                                                       Cannon,  Rook,    General};
// How many of each kind a side starts with. No board holds more.
inline constexpr std::array<int, KIND_COUNT> FULL_SET = {5, 2, 2, 2, 2, 2, 1};

enum Piece : std::uint8_t { NoPiece = KIND_COUNT * COLOR_COUNT };
inline constexpr int PIECE_COUNT = NoPiece;

constexpr Piece MakePiece(Color color, Kind kind) {
    return static_cast<Piece>(kind * 2 + color);
}
constexpr Kind KindOf(Piece piece) {
    return static_cast<Kind>(piece >> 1);
}
constexpr Color ColorOf(Piece piece) {
    return static_cast<Color>(piece & 1);
}

// Numbered rank by rank from a0, the left end of Red's back rank.
using Square = int;
inline constexpr int FILE_COUNT = 9;
inline constexpr int RANK_COUNT = 10;
inline constexpr int SQUARE_COUNT = FILE_COUNT * RANK_COUNT;
inline constexpr int HALF_RANKS = RANK_COUNT / 2;
inline constexpr int HALF_SQUARES = SQUARE_COUNT / 2;
inline constexpr int CENTRE_FILE = 4;

constexpr Square MakeSquare(int file, int rank) {
    return rank * FILE_COUNT + file;
}

// Looking these up is quicker than dividing by nine.
struct Coordinates {
    std::uint8_t file, rank;
    // Counted from the first square on the same side of the river: the square, and the first of its rank.
    std::uint8_t inHalf, rankStart;
};
inline constexpr auto COORDINATES = [] {
    std::array<Coordinates, SQUARE_COUNT> table{};
    for (std::uint8_t rank = 0; rank < RANK_COUNT; ++rank) {
        const auto rankStart = static_cast<std::uint8_t>(rank % HALF_RANKS * FILE_COUNT);
        for (std::uint8_t file = 0; file < FILE_COUNT; ++file)
            table[MakeSquare(file, rank)] = {file, rank, static_cast<std::uint8_t>(rankStart + file),
                                             rankStart};
    }
    return table;
}();

constexpr int FileOf(Square square) {
    return COORDINATES[square].file;
}
constexpr int RankOf(Square square) {
    return COORDINATES[square].rank;
}
constexpr bool IsOnBoard(int file, int rank) {
    return file >= 0 && file < FILE_COUNT && rank >= 0 && rank < RANK_COUNT;
}
// Whose side of the river the square is on.
constexpr Color HalfOf(Square square) {
    return square < HALF_SQUARES ? Red : Black;
}
// The square as `color` sees it, with its own back rank as rank 0.
constexpr Square SeenBy(Color color, Square square) {
    return color == Red ? square : SQUARE_COUNT - 1 - square;
}

// `Move{}` is "no move". The default constructor writes nothing, so that move lists are free to create.
class Move {
public:
    Move() = default;
    constexpr Move(Square from, Square to) : code(static_cast<std::uint16_t>(from << 8 | to)) {}

    constexpr Square From() const { return code >> 8; }
    constexpr Square To() const { return code & 0xFF; }
    constexpr explicit operator bool() const { return code != 0; }
    constexpr bool operator==(const Move&) const = default;

private:
    std::uint16_t code;
};

// A hash of a position or of a part of one.
using Key = std::uint64_t;

}  // namespace Sanqo::Classic
