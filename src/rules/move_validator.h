// Judges moves and checks for both games: a face-down piece differs only in what it answers about itself.
// Moves are tried on a borrowed copy of the squares, so asking a board a question never disturbs it.
#pragma once

#include <optional>
#include <string>

#include "rules/move_validation.h"
#include "rules/piece.h"
#include "rules/square_grid.h"

namespace Sanqo::Core {

class MoveValidator {
public:
    // The pieces must outlive the validator.
    explicit MoveValidator(const SquareGrid<PiecePtr>& board);

    MoveValidation CheckLegalMove(BoardPos from, BoardPos to, PieceColor color);
    // The same verdict, without the cost of putting it into words.
    bool IsLegalMove(BoardPos from, BoardPos to, PieceColor color) {
        return findFault(from, to, color) == Fault::None;
    }

    std::optional<BoardPos> FindKing(PieceColor color) const;
    bool IsKingChecked(PieceColor color);

private:
    // Why a move is refused, in the order in which the tests are made.
    enum class Fault {
        None,
        OffBoard,
        SameSquare,
        NoPiece,
        WrongColor,
        Area,
        Shape,
        Path,
        OwnPiece,
        Suicide
    };

    Fault findFault(BoardPos from, BoardPos to, PieceColor color);
    std::string describe(Fault fault, BoardPos from, BoardPos to) const;

    // These expect a piece on `from`, and a move that has its shape.
    bool isFreePath(BoardPos from, BoardPos to) const;
    bool isFreePathHorse(BoardPos from, BoardPos to) const;
    bool isFreePathCannon(BoardPos from, BoardPos to) const;
    int countBetween(BoardPos from, BoardPos to) const;

    // Whenever one of these answers true, it has left the attacker's square in cachedThreatPos.
    bool isSuicideMove(BoardPos from, BoardPos to, PieceColor color);
    bool isChecked(BoardPos king, PieceColor color);
    bool isKingFace(BoardPos king, PieceColor activeColor);

    bool holds(BoardPos square, PieceColor color) const;

    SquareGrid<const Piece*> squares;
    BoardPos cachedThreatPos;
};

}  // namespace Sanqo::Core
