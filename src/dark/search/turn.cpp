/*
 * Settles at construction which repeated move, if any, is banned, and passes that ban to the
 * search when the turn is played.
 */
#include "dark/search/turn.h"

#include <algorithm>

namespace Darkchess::ChessEngine {

Turn::Turn(const Position& position, const Referee& referee, PieceColor color)
    : position(position), color(color) {
    if (!referee.ShouldPreventRepeatMove(position, color)) return;
    const Move repeat = referee.LastMove(color);
    // The test also fails when there are no legal moves at all, so bannedMove then stays
    // EMPTY_MOVE.
    if (std::ranges::any_of(LegalMoves(), [&](Move move) { return move != repeat; })) bannedMove = repeat;
}

bool Turn::AllowsRandomFirstMove() const {
    const MoveList legal = LegalMoves();
    return std::ranges::all_of(Search::FirstMoves(color),
                               [&](Move push) { return std::ranges::count(legal, push) != 0; });
}

SearchResult Turn::Play(Search& search, int depth, float timeLimit) const {
    // Written even when empty, so a ban left in a reused `search` cannot carry over.
    search.bannedMove = bannedMove;
    return search.Go(position, color, std::max(depth, 1), timeLimit);
}

MoveList Turn::LegalMoves() const {
    MoveList moves = position.GenerateMoves(color);
    moves.RemoveIf([&](Move move) { return position.IsSuicideMove(move); });
    return moves;
}

}  // namespace Darkchess::ChessEngine
