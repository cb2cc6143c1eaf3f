// The squares that one side attacks, worked out once for all the terms of the evaluation.
#pragma once

#include "engine/board/board.h"

namespace Sanqo::Classic {

// Fills its sets in a fixed order, since two of them are snapshots of `all`: `cheap` is taken
// after soldiers, advisers and elephants, and `withoutGeneral` just before the general is added.
// Officers also keep their own attacks in the pairs.
struct Coverage {
    Coverage(const Board& board, Color color) {
        const Bitboard occupied = board.Occupied();
        // Comes as several sets, added one by one so that a square hit from two of them lands in
        // `twice`.
        for (const Bitboard attacks : SoldierAttacks(color, board.Pieces(color, Soldier)))
            Add(Soldier, attacks);
        for (const Square square : board.Pieces(color, Adviser) & HALVES[color])
            Add(Adviser, ATTACKS.adviser[square] & HALVES[color]);
        for (const Square square : board.Pieces(color, Elephant) & HALVES[color])
            Add(Elephant, ElephantAttacks(square, occupied) & HALVES[color]);
        cheap = all;

        for (const Square square : board.Pieces(color, Horse))
            Add(Horse, horses.Add(square, {HorseAttacks(square, occupied)}).direct);
        for (const Square square : board.Pieces(color, Cannon)) {
            const LineAttacks& lines = cannons.Add(square, LinesFrom(square, occupied));
            Add(Cannon, lines.screened);
            // Where a cannon attacks and where it can go differ: it slides to empty squares in
            // direct line, but lands on an occupied one only over a screen.
            cannonMoves |= (lines.direct - occupied) | (lines.screened & occupied);
        }
        for (const Square square : board.Pieces(color, Rook))
            Add(Rook, rooks.Add(square, LinesFrom(square, occupied)).direct);
        withoutGeneral = all;
        Add(General, ATTACKS.general[board.GeneralOf(color)] & HALVES[color]);
    }

    struct Officer {
        Square square;
        LineAttacks attacks;
    };

    // The officers of one kind.
    class Pair {
    public:
        // The reference points into the pair's own array. There is room for two, the full set of
        // each officer kind, and no bounds check.
        const LineAttacks& Add(Square square, LineAttacks attacks) {
            return (officers[count++] = {square, attacks}).attacks;
        }
        const Officer* begin() const { return officers.data(); }
        const Officer* end() const { return officers.data() + count; }

    private:
        std::array<Officer, 2> officers;
        int count = 0;
    };

    std::array<Bitboard, KIND_COUNT> byKind{};
    Bitboard all{}, twice{}, withoutGeneral{};
    // By soldiers and guards.
    Bitboard cheap{};
    Bitboard cannonMoves{};
    Pair horses, cannons, rooks;

private:
    void Add(Kind kind, Bitboard attacks) {
        // Must come before `all` is updated, or every square would count as attacked twice. If
        // `all` holds a and b and the new set holds b and c, only b is added to `twice`.
        twice |= all & attacks;
        all |= attacks;
        byKind[kind] |= attacks;
    }
};

}  // namespace Sanqo::Classic
