// The ninety squares of one game, and all that the classic and the dark game have in common: validation,
// check, making a move and taking it back. It knows nothing of turns or repetition; the engines keep track of
// those.
//
// Operations take the column before the row. A square off the board is std::out_of_range and changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/board_pos.h"
#include "rules/move_data.h"
#include "rules/move_validation.h"
#include "rules/piece.h"
#include "rules/square_grid.h"

namespace Sanqo::Core {

class BoardBase {
public:
    static constexpr int BOARD_ROW_COUNT = BoardPos::ROW_COUNT;
    static constexpr int BOARD_COLUMN_COUNT = BoardPos::COLUMN_COUNT;

    // An empty square holds a null pointer.
    using Grid = SquareGrid<PiecePtr>;

    virtual ~BoardBase() = default;

    const Grid& Positions() const { return board; }
    PiecePtr GetPiece(int colIdx, int rowIdx) const { return At(board, {rowIdx, colIdx}); }
    PiecePtr GetPiece(BoardPos square) const { return At(board, square); }
    int CountPiece() const;
    // The FEN board field. Face-down pieces are written as what they really are.
    std::string PositionFEN() const;

    // A target off the board is an InvalidMove rather than an error.
    MoveValidation CheckLegalMove(int column, int row, int targetColumn, int targetRow,
                                  PieceColor color) const;
    // The squares to which `color` may move the piece on `position`, in the order of ALL_SQUARES.
    std::vector<std::string> LegalMoves(std::string_view position, PieceColor color) const;
    // False for checkmate and for stalemate, both of which lose.
    bool HasAnyLegalMove(PieceColor color) const;

    std::optional<std::string> GetKingSquare(PieceColor color) const;
    // Facing the other general on an open column counts. A general that is missing is not in check.
    bool IsKingChecked(PieceColor color) const;

    // Makes the move without validating it, and returns the piece that now stands on `toPos`.
    // An empty `fromPos` is std::invalid_argument.
    virtual PiecePtr MakeMove(std::string_view fromPos, std::string_view toPos);

    // Only each side's last move is kept, so only the last pair of moves can be taken back.
    virtual bool CanUndoMove() const;
    // Takes back that side's last move and returns it. Undo a pair in the reverse order of play.
    MoveData UndoMove(PieceColor color);

    // Set-up by hand: puts a new face-up piece of kind T on the square, in place of what stood there.
    template <class T>
    void SetRed(char columnLetter, int rowNumber) {
        placePiece(std::make_shared<T>(PieceColor::Red), columnLetter, rowNumber);
    }
    template <class T>
    void SetBlack(char columnLetter, int rowNumber) {
        placePiece(std::make_shared<T>(PieceColor::Black), columnLetter, rowNumber);
    }

protected:
    BoardBase() = default;
    BoardBase(const BoardBase&) = default;
    BoardBase& operator=(const BoardBase&) = default;

    void setPiece(PiecePtr piece, int column, int row) { At(board, {row, column}) = std::move(piece); }
    void clearBoardPosition(int column, int row) { At(board, {row, column}).reset(); }
    void placePiece(PiecePtr piece, char columnLetter, int rowNumber);

    MoveData lastRedMove;
    MoveData lastBlackMove;

private:
    MoveData& lastMove(PieceColor color) { return color == PieceColor::Red ? lastRedMove : lastBlackMove; }
    void MakeUndoMove(MoveData& moveData);

    Grid board;
};

}  // namespace Sanqo::Core
