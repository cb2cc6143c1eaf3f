/*
 * Checks a move in stages, plays it, and then gathers the status bits from the new position. The
 * order matters: IsLegal accepts only pseudo-legal moves, and IsCapture must look at the target
 * square before Make fills it.
 */
#include "engine/board/referee.h"

#include "engine/board/move_generation.h"
#include "engine/board/repetition.h"

namespace Sanqo::Classic {
namespace {

int RepetitionStatus(const Position& position) {
    const int span = RepetitionSpan(position, REPETITIONS_TO_END_GAME);
    if (span == 0) return 0;
    // The verdict is for the side now to move, the mover's opponent, so a Win there means that the
    // mover loses.
    switch (JudgeRepetition(position, span)) {
        case Verdict::Win: return Status::REPETITION | Status::MOVER_LOSES;
        case Verdict::Loss: return Status::REPETITION | Status::MOVER_WINS;
        default: return Status::REPETITION;
    }
}

}  // namespace

int PlayMove(Position& position, Move move) {
    const Board& board = position.GetBoard();
    if (!board.IsPlayable() || !board.IsPseudoLegal(move)) return Status::ILLEGAL;
    if (!position.IsLegal(move) || position.Now().pliesSinceCapture >= HISTORY_LIMIT) return Status::REFUSED;

    int status = position.IsCapture(move) ? Status::CAPTURE : 0;
    position.Make(move);
    if (position.InCheck()) status |= Status::CHECK;
    if (LegalMoves(position).empty()) status |= Status::MATE;
    if (position.IsDrawnByRule()) status |= Status::DRAW;
    return status | RepetitionStatus(position);
}

}  // namespace Sanqo::Classic
