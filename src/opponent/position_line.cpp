/*
 * Writes the game as one position line, first playing the oldest moves of an overlong game on a
 * board of its own.
 */
#include "opponent/position_line.h"

#include <algorithm>

#include "opponent/ucci_commands.h"
#include "rules/board.h"
#include "rules/fen_utils.h"
#include "rules/notation_utils.h"

namespace Sanqo::Engine {

using namespace Core;

namespace {

// Like the engine, this skips a move that is not legal.
std::string FenAfter(std::string_view startFullFen, std::span<const std::string> moves) {
    const auto board = Board::NewGameBoard(FENUtils::PositionFEN(startFullFen));
    PieceColor side = FENUtils::ActivePieceColor(startFullFen);
    for (const std::string& move : moves) {
        const auto [from, to] = NotationUtils::SplitMoveString(move);
        const std::vector<std::string> targets = board->LegalMoves(from, side);
        // A skipped move does not pass the turn, so the next one is tried for the same side.
        if (std::ranges::find(targets, to) == targets.end()) continue;
        board->MakeMove(from, to);
        side = Opposite(side);
    }
    return FENUtils::GameFEN(board->PositionFEN(), side);
}

}  // namespace

std::string PositionLine(std::string_view startFullFen, std::span<const std::string> moves) {
    if (moves.size() <= MAX_LINE_MOVES)
        return UCCICommands::position(startFullFen, UCCICommands::ToMovesString(moves));
    // Of 1030 moves, the first 6 are played out into a new start position and the last 1024 are
    // sent. The inner call is then exactly at the limit and goes no deeper.
    return PositionLine(FenAfter(startFullFen, moves.first(moves.size() - MAX_LINE_MOVES)),
                        moves.last(MAX_LINE_MOVES));
}

}  // namespace Sanqo::Engine
