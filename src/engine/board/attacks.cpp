/*
 * Fills the attack tables once, so that later look-ups need only a square and an occupancy index.
 * Lines are scanned for each place and occupancy. The leaping and stepping sets grow one direction
 * at a time, and the direction's number is also the blocker's bit in the index.
 */
#include "engine/board/attacks.h"

namespace Sanqo::Classic {
namespace {

struct Step {
    int file, rank;
};

// In the order of the bits of OrthogonalOccupancy and DiagonalOccupancy.
constexpr std::array<Step, 4> ORTHOGONALS = {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
constexpr std::array<Step, 4> DIAGONALS = {{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// The square that lies so many files and ranks away, or the empty set beyond the edge.
Bitboard Offset(Square square, int files, int ranks) {
    const int file = FileOf(square) + files, rank = RankOf(square) + ranks;
    return IsOnBoard(file, rank) ? Only(MakeSquare(file, rank)) : Bitboard{};
}

// With place 4 and pieces on 6 and 8, the upward walk puts 5 and 6 in `direct`, then 7 and 8 in
// `screened`, and stops at the second piece.
AttackTables::Line ScanLine(int place, unsigned occupied) {
    AttackTables::Line line{};
    for (const int step : {-1, 1}) {
        int passed = 0;
        for (int next = place + step; next >= 0 && next < RANK_COUNT && passed < 2; next += step) {
            (passed == 0 ? line.direct : line.screened) |= 1 << next;
            passed += occupied >> next & 1;
        }
    }
    return line;
}

// Half of the 16 entries have the blocker's bit clear, and only those gain the targets.
void AddLeaps(AttackTables::Leaps& leaps, int blocker, Bitboard targets) {
    for (unsigned occupied = 0; occupied < leaps.size(); ++occupied)
        if (!(occupied >> blocker & 1)) leaps[occupied] |= targets;
}

Bitboard PalaceAround(Square square) {
    const Bitboard palace = PALACES[HalfOf(square)];
    return palace.Has(square) ? palace : Bitboard{};
}

void AddOrthogonalMoves(AttackTables& tables, Square from, int direction) {
    const auto [file, rank] = ORTHOGONALS[direction];
    const Bitboard neighbour = Offset(from, file, rank);
    tables.general[from] |= neighbour & PalaceAround(from);

    // For the step (0, 1) these are (1, 2) and (-1, 2), both blocked by the one neighbour straight
    // ahead.
    const Bitboard leaps =
        Offset(from, 2 * file + rank, 2 * rank + file) | Offset(from, 2 * file - rank, 2 * rank - file);
    AddLeaps(tables.horse[from], direction, leaps);
    for (const Square to : leaps) tables.path[to][from] = neighbour;

    Bitboard passed{};
    for (int distance = 1; const Bitboard to = Offset(from, distance * file, distance * rank); ++distance) {
        // Stored before `to` joins `passed`, so neither end is in the path, and adjacent squares
        // get an empty one.
        tables.path[to.First()][from] = passed;
        passed |= to;
    }
    tables.cross[from] |= passed;
}

void AddDiagonalMoves(AttackTables& tables, Square from, int direction) {
    const auto [file, rank] = DIAGONALS[direction];
    tables.adviser[from] |= Offset(from, file, rank) & PalaceAround(from);
    // Clipped to one half, so the eye never lies across the river, where DiagonalOccupancy does
    // not look.
    AddLeaps(tables.elephant[from], direction, Offset(from, 2 * file, 2 * rank) & HALVES[HalfOf(from)]);
    // Seen from the target, a horse's leg is the diagonal neighbour: a horse at (2, 1) or (1, 2)
    // is blocked at (1, 1).
    AddLeaps(tables.horseOrigins[from], direction,
             Offset(from, 2 * file, rank) | Offset(from, file, 2 * rank));
}

void AddSoldierMoves(AttackTables& tables, Square from, Color color) {
    Bitboard steps = Offset(from, 0, color == Red ? 1 : -1);
    if (HalfOf(from) != color) steps |= Offset(from, -1, 0) | Offset(from, 1, 0);
    tables.soldier[color][from] = steps;
    for (const Square to : steps) tables.soldierOrigins[color][to] |= Only(from);
}

}  // namespace

AttackTables::AttackTables() {
    for (int place = 0; place < RANK_COUNT; ++place)
        for (unsigned occupied = 0; occupied < lines[place].size(); ++occupied)
            lines[place][occupied] = ScanLine(place, occupied);

    // Both halves of a file share this table, as the two words number their squares alike.
    for (unsigned bits = 0; bits < upright.size(); ++bits)
        for (int rank = 0; rank < HALF_RANKS; ++rank)
            if (bits >> rank & 1) upright[bits] |= Only(MakeSquare(0, rank)).red;

    for (Square from = 0; from < SQUARE_COUNT; ++from) {
        for (int direction = 0; direction < 4; ++direction) {
            AddOrthogonalMoves(*this, from, direction);
            AddDiagonalMoves(*this, from, direction);
        }
        for (const Color color : {Red, Black}) AddSoldierMoves(*this, from, color);
    }
}

const AttackTables ATTACKS;

}  // namespace Sanqo::Classic
