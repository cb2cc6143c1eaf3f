// The squares that each kind of piece attacks, for any set of occupied squares, by table look-up.
#pragma once

#include "engine/board/bitboard.h"

namespace Sanqo::Classic {

// Built before main starts and never changed, so every thread may read them.
struct AttackTables {
    template <typename T>
    using BySquare = std::array<T, SQUARE_COUNT>;
    // One set for each way that the four neighbours which can block a leap may be occupied.
    using Leaps = std::array<Bitboard, 16>;
    // Places along one rank or file, a bit each.
    struct Line {
        std::uint16_t direct, screened;
    };

    AttackTables();

    // By the piece's place on the line and the occupied places.
    std::array<std::array<Line, 1 << RANK_COUNT>, RANK_COUNT> lines{};
    // Five bits of a line, stood on file a.
    std::array<std::uint64_t, 1 << HALF_RANKS> upright{};
    BySquare<Leaps> horse{}, horseOrigins{}, elephant{};
    BySquare<Bitboard> adviser{}, general{}, cross{};
    std::array<BySquare<Bitboard>, COLOR_COUNT> soldier{}, soldierOrigins{};
    // [target][origin]: the squares between the two on a line, or the leg of a horse on `origin`.
    BySquare<BySquare<Bitboard>> path{};
};

extern const AttackTables ATTACKS;

// The occupied places of a square's rank, file a lowest.
inline unsigned RankOccupancy(Square square, Bitboard occupied) {
    return occupied.Half(HalfOf(square)) >> COORDINATES[square].rankStart & ((1 << FILE_COUNT) - 1);
}

// The occupied places of a square's file, rank 0 lowest.
inline unsigned FileOccupancy(Square square, Bitboard occupied) {
    // The product moves bit 9n to bit 32 + n, and no two of its terms meet.
    constexpr std::uint64_t FILE_A = Rectangle(0, 0, 0, 4).red, GATHER = 0x101010101;
    const auto gather = [file = FileOf(square)](std::uint64_t half) {
        return static_cast<unsigned>((half >> file & FILE_A) * GATHER >> 32) & ((1 << HALF_RANKS) - 1);
    };
    return gather(occupied.red) | gather(occupied.black) << HALF_RANKS;
}

// Which of a square's diagonal neighbours on its own side of the river are occupied. The bit of a neighbour
// that is off the board means nothing, and no table entry depends on it.
inline unsigned DiagonalOccupancy(Square square, Bitboard occupied) {
    const auto around = occupied.Half(HalfOf(square)) << (FILE_COUNT + 1) >> COORDINATES[square].inHalf;
    return (around & 0b0101) | (around >> (2 * FILE_COUNT - 1) & 0b1010);
}

// The same for the four orthogonal neighbours, of which one may lie across the river.
inline unsigned OrthogonalOccupancy(Square square, Bitboard occupied) {
    // The square's own half, with one more rank below it and one above.
    const std::uint64_t window =
        HalfOf(square) == Red ? occupied.red << FILE_COUNT | occupied.black << (HALF_SQUARES + FILE_COUNT)
                              : occupied.black << FILE_COUNT | occupied.red >> (HALF_SQUARES - FILE_COUNT);
    const auto around = static_cast<unsigned>(window >> COORDINATES[square].inHalf);
    return (around >> (FILE_COUNT - 1) & 0b0101) | (around << 1 & 0b0010) |
           (around >> (2 * FILE_COUNT - 3) & 0b1000);
}

struct LineAttacks {
    // Up to and including the first piece in each direction: what a rook attacks.
    Bitboard direct;
    // Beyond that piece, up to and including the next: what a cannon attacks.
    Bitboard screened;
};

inline LineAttacks LinesFrom(Square square, Bitboard occupied) {
    const int file = FileOf(square), rank = RankOf(square);
    const AttackTables::Line across = ATTACKS.lines[file][RankOccupancy(square, occupied)];
    const AttackTables::Line along = ATTACKS.lines[rank][FileOccupancy(square, occupied)];
    const auto toSquares = [&](std::uint64_t onRank, unsigned onFile) {
        onRank <<= COORDINATES[square].rankStart;
        return (Bitboard{onRank, onRank} & RANKS[rank]) |
               Bitboard{ATTACKS.upright[onFile % (1 << HALF_RANKS)] << file,
                        ATTACKS.upright[onFile >> HALF_RANKS] << file};
    };
    return {toSquares(across.direct, along.direct), toSquares(across.screened, along.screened)};
}

inline Bitboard HorseAttacks(Square square, Bitboard occupied) {
    return ATTACKS.horse[square][OrthogonalOccupancy(square, occupied)];
}

// Where a horse would check a general on this palace square from.
inline Bitboard HorseChecks(Square general, Bitboard occupied) {
    return ATTACKS.horseOrigins[general][DiagonalOccupancy(general, occupied)];
}

inline Bitboard ElephantAttacks(Square square, Bitboard occupied) {
    return ATTACKS.elephant[square][DiagonalOccupancy(square, occupied)];
}

// What all the soldiers of a set attack: straight ahead, and to the left and right once across the river.
inline std::array<Bitboard, 3> SoldierAttacks(Color color, Bitboard soldiers) {
    constexpr int LAST_RANK = HALF_SQUARES - FILE_COUNT;
    const auto [red, black] = soldiers;
    const Bitboard ahead = color == Red
                               ? Bitboard{red << FILE_COUNT, black << FILE_COUNT | red >> LAST_RANK}
                               : Bitboard{red >> FILE_COUNT | black << LAST_RANK, black >> FILE_COUNT};
    constexpr Bitboard BUT_LAST_FILE = Rectangle(0, 7, 0, 9), BUT_FIRST_FILE = Rectangle(1, 8, 0, 9);
    const Bitboard across = HALVES[Opponent(color)];
    return {ahead & ALL_SQUARES, Bitboard{red >> 1, black >> 1} & across & BUT_LAST_FILE,
            Bitboard{red << 1, black << 1} & across & BUT_FIRST_FILE};
}

// Where the piece could capture. An adviser or elephant that was set up across the river is stuck there.
inline Bitboard AttacksOf(Color color, Kind kind, Square square, Bitboard occupied) {
    switch (kind) {
        case Soldier: return ATTACKS.soldier[color][square];
        case Adviser: return ATTACKS.adviser[square] & HALVES[color];
        case Elephant: return ElephantAttacks(square, occupied) & HALVES[color];
        case Horse: return HorseAttacks(square, occupied);
        case Cannon: return LinesFrom(square, occupied).screened;
        case Rook: return LinesFrom(square, occupied).direct;
        default: return ATTACKS.general[square];
    }
}

// Where the piece could go, if it might also take the pieces of its own side.
inline Bitboard DestinationsOf(Color color, Kind kind, Square square, Bitboard occupied) {
    if (kind != Cannon) return AttacksOf(color, kind, square, occupied);
    const LineAttacks lines = LinesFrom(square, occupied);
    return (lines.direct - occupied) | (lines.screened & occupied);
}

}  // namespace Sanqo::Classic
