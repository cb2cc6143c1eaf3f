// One turn of the dark engine: a search that obeys the referee, yet never leaves a side that can move
// without a move. A turn owns all that it reads, so it can be handed to another thread.
#pragma once

#include "dark/search/referee.h"
#include "dark/search/search.h"

namespace Darkchess::ChessEngine {

class Turn {
public:
    Turn(const Position& position, const Referee& referee, PieceColor color);

    // What the referee bans; EMPTY_MOVE when nothing, or when the side has no other move.
    Move BannedMove() const { return bannedMove; }

    // Whether every one of Search::FirstMoves is legal. Not so when the other side's first move gave check,
    // as a cannon revealed on the centre file does.
    bool AllowsRandomFirstMove() const;

    // Runs `search` with the ban, and at least one ply deep.
    SearchResult Play(Search& search, int depth, float timeLimit) const;

private:
    MoveList LegalMoves() const;

    Position position;
    PieceColor color;
    Move bannedMove = Move::EMPTY_MOVE;
};

}  // namespace Darkchess::ChessEngine
