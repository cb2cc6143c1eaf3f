#include "engine/board/move_generation.h"

namespace Sanqo::Classic {
namespace {

template <Kind KIND>
void AddMoves(MoveList& moves, const Board& board, Bitboard targets) {
    const Color us = board.SideToMove();
    const Bitboard occupied = board.Occupied();
    for (const Square from : board.Pieces(us, KIND))
        for (const Square to : DestinationsOf(us, KIND, from, occupied) & targets) moves.Add({from, to});
}

}  // namespace

MoveList PseudoLegalMoves(const Board& board, Bitboard targets) {
    MoveList moves;
    targets = targets - board.Forbidden();
    AddMoves<Horse>(moves, board, targets);
    AddMoves<Cannon>(moves, board, targets);
    AddMoves<Rook>(moves, board, targets);
    AddMoves<Soldier>(moves, board, targets);
    if (targets & HALVES[board.SideToMove()]) {
        AddMoves<Elephant>(moves, board, targets);
        AddMoves<Adviser>(moves, board, targets);
        AddMoves<General>(moves, board, targets);
    }
    return moves;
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
