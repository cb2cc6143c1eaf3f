/*
 * Keeps the position, answers questions about it, and makes and takes back moves. Questions of
 * legality and check go to a MoveValidator built for each call, so nothing has to be refreshed
 * after a move. MakeMove writes the mover and the captured piece into the one record of the
 * mover's side, and UndoMove puts both back from it.
 */
#include "rules/board_base.h"

#include <algorithm>
#include <stdexcept>

#include "rules/ascii.h"
#include "rules/move_validator.h"
#include "rules/notation_utils.h"

namespace Sanqo::Core {
namespace {

// Runs of empty squares are counted in the text itself: a row with only Black's general in the
// middle grows as "1" to "4", then "4k", and ends as "4k4".
std::string RowFEN(const BoardBase::Grid::value_type& row) {
    std::string text;
    for (const PiecePtr& piece : row) {
        if (piece)
            text += NotationUtils::PieceChar(piece->Identity());
        else if (!text.empty() && Ascii::IsDigit(text.back()))
            ++text.back();  // A row is too short for the run to outgrow one digit.
        else
            text += '1';
    }
    return text;
}

}  // namespace

int BoardBase::CountPiece() const {
    return static_cast<int>(
        std::ranges::count_if(ALL_SQUARES, [this](BoardPos square) { return At(board, square) != nullptr; }));
}

std::string BoardBase::PositionFEN() const {
    std::string fen = RowFEN(board.back());
    for (int row = BOARD_ROW_COUNT - 2; row >= 0; --row) fen += '/' + RowFEN(board[row]);
    return fen;
}

MoveValidation BoardBase::CheckLegalMove(int column, int row, int targetColumn, int targetRow,
                                         PieceColor color) const {
    // BoardPos takes the row first, so the arguments change places here.
    return MoveValidator(board).CheckLegalMove({row, column}, {targetRow, targetColumn}, color);
}

std::vector<std::string> BoardBase::LegalMoves(std::string_view position, PieceColor color) const {
    const BoardPos from = BoardPos::FromNotation(position);
    MoveValidator validator(board);
    std::vector<std::string> targets;
    for (const BoardPos to : ALL_SQUARES)
        if (validator.IsLegalMove(from, to, color)) targets.push_back(to.Notation());
    return targets;
}

bool BoardBase::HasAnyLegalMove(PieceColor color) const {
    // Lists all the moves of one piece at a time and stops at the first piece that has one.
    return std::ranges::any_of(ALL_SQUARES, [&](BoardPos from) {
        const PiecePtr& piece = At(board, from);
        return piece && piece->Color() == color && !LegalMoves(from.Notation(), color).empty();
    });
}

std::optional<std::string> BoardBase::GetKingSquare(PieceColor color) const {
    const std::optional<BoardPos> king = MoveValidator(board).FindKing(color);
    return king ? std::optional(king->Notation()) : std::nullopt;
}

bool BoardBase::IsKingChecked(PieceColor color) const {
    return MoveValidator(board).IsKingChecked(color);
}

PiecePtr BoardBase::MakeMove(std::string_view fromPos, std::string_view toPos) {
    const BoardPos from = BoardPos::FromNotation(fromPos);
    const BoardPos to = BoardPos::FromNotation(toPos);
    // Both squares are read before anything is written, so a bad square or an empty start leaves
    // the board and the record as they were.
    PiecePtr mover = GetPiece(from);
    PiecePtr captured = GetPiece(to);
    if (!mover) throw std::invalid_argument(fmt::format("There is no piece on {} to move", from));

    lastMove(mover->Color()).SetData(from.column, from.row, to.column, to.row, mover, std::move(captured));
    // Cleared before the piece is set down, so that it would survive a move onto its own square.
    clearBoardPosition(from.column, from.row);
    setPiece(mover, to.column, to.row);
    return mover;
}

bool BoardBase::CanUndoMove() const {
    return !lastRedMove.IsExpired() && !lastBlackMove.IsExpired();
}

// Does not ask CanUndoMove; that is up to the caller. Order matters when Black has just captured
// the piece Red moved: undoing Red first would put that piece back on its start, and undoing Black
// would then set it on the capture square as well.
MoveData BoardBase::UndoMove(PieceColor color) {
    MoveData& record = lastMove(color);
    MakeUndoMove(record);
    return record;
}

void BoardBase::placePiece(PiecePtr piece, char columnLetter, int rowNumber) {
    setPiece(std::move(piece), NotationUtils::ColumnIndex(columnLetter), NotationUtils::RowIndex(rowNumber));
}

void BoardBase::MakeUndoMove(MoveData& moveData) {
    setPiece(moveData.MovePiece(), moveData.FromCol(), moveData.FromRow());
    // Without a capture this is null and empties the square.
    setPiece(moveData.CapturedPiece(), moveData.ToCol(), moveData.ToRow());
    moveData.SetExpired(true);
}

}  // namespace Sanqo::Core
