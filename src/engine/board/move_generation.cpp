/*
 * Lists moves in two stages: tables and occupancy give each piece's destinations, a caller's
 * filter trims them by set intersection, and only LegalMoves then tests each survivor against the
 * mover's own general. ListMoves is shared by both PseudoLegalMoves overloads, which differ only
 * in the filter they pass: one fixed set of squares, or the CheckSieve's answer for the piece and
 * its square. Perft runs LegalMoves recursively through Make and Undo.
 */
#include "engine/board/move_generation.h"

namespace Sanqo::Classic {
namespace {

// `targetsOf(kind, from)` gives the squares that a piece's moves may end on.
template <Kind KIND>
void AddMoves(MoveList& moves, const Board& board, const auto& targetsOf) {
    const Color us = board.SideToMove();
    const Bitboard occupied = board.Occupied();
    for (const Square from : board.Pieces(us, KIND))
        for (const Square to : DestinationsOf(us, KIND, from, occupied) & targetsOf(KIND, from))
            moves.Add({from, to});
}

[[gnu::flatten]] MoveList ListMoves(const Board& board, const auto& targetsOf) {
    MoveList moves;
    AddMoves<Horse>(moves, board, targetsOf);
    AddMoves<Cannon>(moves, board, targetsOf);
    AddMoves<Rook>(moves, board, targetsOf);
    AddMoves<Soldier>(moves, board, targetsOf);
    AddMoves<Elephant>(moves, board, targetsOf);
    AddMoves<Adviser>(moves, board, targetsOf);
    AddMoves<General>(moves, board, targetsOf);
    return moves;
}

}  // namespace

CheckSieve::CheckSieve(const Position& position) {
    const Board& board = position.GetBoard();
    const Color us = board.SideToMove();
    const Square general = board.GeneralOf(Opponent(us));
    const LineAttacks lines = LinesFrom(general, board.Occupied());
    empty = ALL_SQUARES - board.Occupied();
    // A piece leaving one of these squares may uncover a check wherever it lands, so Targets lets
    // it go to any empty square.
    sensitive = position.Now().sensitive[Opponent(us)];
    // Any piece may check by becoming a cannon's screen.
    byKind.fill(sensitive & lines.direct & empty);
    // Looked up backwards from the general: the squares from which a soldier of ours would attack
    // it.
    byKind[Soldier] |= ATTACKS.soldierOrigins[us][general] & empty;
    byKind[Horse] |= HorseChecks(general, board.Occupied()) & empty;
    byKind[Cannon] |= lines.screened & empty;
    byKind[Rook] |= lines.direct & empty;
}

MoveList PseudoLegalMoves(const Board& board, Bitboard targets) {
    // The set is worked out once, when the lambda is created, and serves every piece alike.
    return ListMoves(board, [allowed = targets - board.Forbidden()](Kind, Square) { return allowed; });
}

MoveList PseudoLegalMoves(const Board& board, const CheckSieve& sieve) {
    return ListMoves(board, [&](Kind kind, Square from) { return sieve.Targets(kind, from); });
}

MoveList LegalMoves(const Position& position) {
    MoveList legal;
    if (!position.GetBoard().IsPlayable()) return legal;
    for (const Move move : PseudoLegalMoves(position.GetBoard(), ALL_SQUARES))
        if (position.IsLegal(move)) legal.Add(move);
    return legal;
}

std::uint64_t Perft(Position& position, int depth) {
    if (depth == 0) return 1;
    const MoveList moves = LegalMoves(position);
    // The last ply is counted from the list without being played, which gives the same total as
    // making each move and returning 1.
    if (depth == 1) return moves.size();
    std::uint64_t leaves = 0;
    for (const Move move : moves) {
        position.Make(move);
        leaves += Perft(position, depth - 1);
        position.Undo();
    }
    return leaves;
}

}  // namespace Sanqo::Classic
