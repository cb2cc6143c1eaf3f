/*
 * Fills the table of keys and scores that Board applies as pieces come and go, and tests moves and
 * attacks without changing the board. What a move would alter is expressed in the sets passed to
 * the look-ups. IsPseudoLegal ignores the mover's general, which ExposesGeneral answers for
 * separately.
 */
#include "engine/board/board.h"

#include <random>

#include "engine/evaluation/terms.h"

namespace Sanqo::Classic {

const std::array<std::array<Placement, SQUARE_COUNT>, PIECE_COUNT> PLACEMENTS = [] {
    std::array<std::array<Placement, SQUARE_COUNT>, PIECE_COUNT> placements{};
    std::mt19937_64 random;  // The standard fixes this sequence, so keys are the same everywhere.
    for (const Color color : {Red, Black}) {
        for (const Kind kind : KINDS) {
            for (Square square = 0; square < SQUARE_COUNT; ++square) {
                const Score score =
                    WEIGHTS[Terms::MATERIAL(kind)] + WEIGHTS[PlacementIndex(color, kind, square)];
                // One key is drawn per step, so reordering the loops would change the keys.
                // Black's scores are negated so that one sum serves both sides.
                placements[MakePiece(color, kind)][square] = {random(), color == Red ? score : score * -1};
            }
        }
    }
    return placements;
}();

bool Board::IsPseudoLegal(Move move) const {
    if (!byColor[side].Has(move.From())) return false;
    const Kind kind = KindOf(At(move.From()));
    return (DestinationsOf(side, kind, move.From(), Occupied()) - Forbidden()).Has(move.To());
}

bool Board::ExposesGeneral(Move move) const {
    const Piece piece = At(move.From());
    const Color us = ColorOf(piece), them = Opponent(us);
    const Square general = KindOf(piece) == General ? move.To() : GeneralOf(us);
    // A captured piece no longer attacks, yet its square stays occupied, now by the mover.
    return IsChecked(general, them, byColor[them] - Only(move.To()),
                     (Occupied() ^ Only(move.From())) | Only(move.To()));
}

Bitboard Board::AttackersOf(Square square, Color by, Bitboard occupied) const {
    const LineAttacks lines = LinesFrom(square, occupied);
    Bitboard attackers = (lines.direct & byKind[Rook]) | (lines.screened & byKind[Cannon]) |
                         (ATTACKS.soldierOrigins[by][square] & byKind[Soldier]);
    if (HalfOf(square) == by)
        attackers |= (ATTACKS.adviser[square] & byKind[Adviser]) |
                     (ElephantAttacks(square, occupied) & byKind[Elephant]) |
                     (ATTACKS.general[square] & byKind[General]);
    // The leg stands beside the horse, not beside `square`, so candidates come from an empty board
    // and each one's own leg is then tested.
    for (const Square horse : HorseAttacks(square, {}) & Pieces(by, Horse))
        if (!(ATTACKS.path[square][horse] & occupied)) attackers |= Only(horse);
    return attackers & byColor[by] & occupied;
}

}  // namespace Sanqo::Classic
