/*
 * Decides whether a move is legal and whether a general is attacked, on raw pointers copied from a
 * board. Both public questions about a move go through findFault, whose last test plays the move
 * on the squares, asks isChecked and puts the pieces back. An attacker that is found stays in
 * cachedThreatPos, from where CheckLegalMove reports it. Squares and threat are working state, so
 * one validator must not serve two threads at once.
 */
#include "rules/move_validator.h"

#include <fmt/core.h>

#include <utility>

#include "base/log.h"

namespace Sanqo::Core {
namespace {

constexpr int Sign(int value) {
    return (value > 0) - (value < 0);
}

bool HasShape(const Piece& piece, BoardPos from, BoardPos to, bool withCapture) {
    return piece.IsValidMovement(withCapture, from.row, from.column, to.row, to.column);
}

}  // namespace

// This is a snapshot: a move made on the board afterwards is not seen here, and the raw pointers
// do not keep the pieces alive.
MoveValidator::MoveValidator(const SquareGrid<PiecePtr>& board) {
    for (const BoardPos square : ALL_SQUARES) At(squares, square) = At(board, square).get();
}

MoveValidation MoveValidator::CheckLegalMove(BoardPos from, BoardPos to, PieceColor color) {
    const Fault fault = findFault(from, to, color);
    // Any piece on the target is an opponent's here, since findFault has already refused a target
    // held by the mover's own side.
    if (fault == Fault::None) return {.CapturedOpponent = At(squares, to) != nullptr};
    if (fault != Fault::Suicide) return {MoveValidateEnum::InvalidMove, describe(fault, from, to)};
    // The threat is the one that findFault has just stored, so no other check may run in between.
    return {.MoveValidate = MoveValidateEnum::SuicideMove,
            .Description = describe(fault, from, to),
            .threatPosition = {cachedThreatPos.row, cachedThreatPos.column}};
}

// Goes by MovesAs, not by the face shown, and returns the first match in the order of ALL_SQUARES.
std::optional<BoardPos> MoveValidator::FindKing(PieceColor color) const {
    for (const BoardPos square : ALL_SQUARES)
        if (holds(square, color) && At(squares, square)->MovesAs() == PieceKind::General) return square;
    return std::nullopt;
}

// A side without a general is not in check. The method cannot be const, because isChecked stores
// the attacker.
bool MoveValidator::IsKingChecked(PieceColor color) {
    const std::optional<BoardPos> king = FindKing(color);
    return king && isChecked(*king, color);
}

// The order matters. The piece must exist before it is asked anything, the path tests rely on a
// move of the right shape, and the trial move needs two different squares. Only the target is
// tested for being on the board; a start square off it makes At throw std::out_of_range.
MoveValidator::Fault MoveValidator::findFault(BoardPos from, BoardPos to, PieceColor color) {
    if (!to.IsOnBoard()) return Fault::OffBoard;
    if (from == to) return Fault::SameSquare;
    const Piece* piece = At(squares, from);
    if (!piece) return Fault::NoPiece;
    if (piece->Color() != color) return Fault::WrongColor;
    if (!piece->IsValidArea(to.column, to.row)) return Fault::Area;
    if (!HasShape(*piece, from, to, holds(to, Opposite(color)))) return Fault::Shape;
    if (!isFreePath(from, to)) return Fault::Path;
    if (holds(to, color)) return Fault::OwnPiece;
    if (isSuicideMove(from, to, color)) return Fault::Suicide;
    return Fault::None;
}

std::string MoveValidator::describe(Fault fault, BoardPos from, BoardPos to) const {
    // These look at the piece on the start square, so they are lambdas, called just for faults
    // found after the NoPiece test. Calling them up front would dereference null for an empty
    // square.
    const auto mover = [&] { return At(squares, from)->ToString(); };
    const auto side = [&] { return ToString(At(squares, from)->Color()); };
    switch (fault) {
        case Fault::None: break;
        case Fault::OffBoard: return "Target position is out of the bounds.";
        case Fault::SameSquare:
            return fmt::format("Current position {0} and target position {0} are equals.", to);
        case Fault::NoPiece: return fmt::format("The piece was not found at position {}", from);
        case Fault::WrongColor: return "The piece selected has wrong color.";
        case Fault::Area: return fmt::format("Position {} is NOT a valid area of {}", to, mover());
        case Fault::Shape: return fmt::format("The {} at position {} cannot move to {}", mover(), from, to);
        case Fault::Path: return fmt::format("Not FREE PATH from {} to {} for {}.", from, to, mover());
        case Fault::OwnPiece:
            return fmt::format("There is already present a {} piece at position {}", side(), to);
        case Fault::Suicide: return fmt::format("{} King is checked when play this move", side());
    }
    return MoveValidation().Description;
}

bool MoveValidator::isFreePath(BoardPos from, BoardPos to) const {
    switch (At(squares, from)->MovesAs()) {
        case PieceKind::Horse: return isFreePathHorse(from, to);
        case PieceKind::Cannon: return isFreePathCannon(from, to);
        default: return countBetween(from, to) == 0;  // The rook's line and the elephant's eye.
    }
}

// From row 0, column 1 to row 2, column 2 the differences 2 and 1 halve to 1 and 0, so the leg is
// row 1, column 1. Integer division drops the fraction towards zero, so -1 gives 0 as well.
bool MoveValidator::isFreePathHorse(BoardPos from, BoardPos to) const {
    // Halving the leap turns its long side into one step and its short side into none: that is the leg.
    return !At(squares, {from.row + (to.row - from.row) / 2, from.column + (to.column - from.column) / 2});
}

// A capture needs exactly one piece in between, a quiet move none. From row 2 to an enemy on row 9
// of the same column, a single piece on row 7 makes the capture possible; with that piece gone it
// is refused.
bool MoveValidator::isFreePathCannon(BoardPos from, BoardPos to) const {
    const bool captures = holds(to, Opposite(At(squares, from)->Color()));
    return countBetween(from, to) == (captures ? 1 : 0);
}

// The two squares share a row, a column or a diagonal.
int MoveValidator::countBetween(BoardPos from, BoardPos to) const {
    // Moves one square nearer to the target in each direction that still differs. Both end squares
    // stay out of the count.
    const auto next = [to](BoardPos square) {
        return BoardPos(square.row + Sign(to.row - square.row),
                        square.column + Sign(to.column - square.column));
    };
    int count = 0;
    for (BoardPos square = next(from); square != to; square = next(square))
        if (At(squares, square)) ++count;
    return count;
}

bool MoveValidator::isSuicideMove(BoardPos from, BoardPos to, PieceColor color) {
    // The inner exchange lifts the mover and empties its square; the outer one sets it down on the
    // target and yields what stood there, perhaps null.
    const Piece* captured = std::exchange(At(squares, to), std::exchange(At(squares, from), nullptr));
    // Searched after the trial move, because the general may be the piece that moved.
    const std::optional<BoardPos> king = FindKing(color);
    const bool suicide = king && isChecked(*king, color);
    // Undoes the trial in one step: the captured piece returns to the target and the mover to its
    // start. It must run before any return, or later questions would be answered on a changed
    // board.
    At(squares, from) = std::exchange(At(squares, to), captured);

    if (!king) Base::LogError("ERROR: No king square found!");
    return suicide;
}

// Looks for an enemy piece that could capture on the general's square, and stops at the first. The
// square must really hold the general of this colour, since a cannon's path test reads it to tell
// a capture from a quiet move.
bool MoveValidator::isChecked(BoardPos king, PieceColor color) {
    for (const BoardPos square : ALL_SQUARES) {
        if (holds(square, Opposite(color)) && HasShape(*At(squares, square), square, king, true) &&
            isFreePath(square, king)) {
            cachedThreatPos = square;
            return true;
        }
    }
    return isKingFace(king, color);
}

// Two generals on one column with nothing between them count as a check. The general's own rule is
// a single step, so the loop in isChecked would miss this.
bool MoveValidator::isKingFace(BoardPos king, PieceColor activeColor) {
    const std::optional<BoardPos> other = FindKing(Opposite(activeColor));
    if (!other || other->column != king.column || countBetween(king, *other) > 0) return false;
    cachedThreatPos = *other;
    return true;
}

bool MoveValidator::holds(BoardPos square, PieceColor color) const {
    const Piece* piece = At(squares, square);
    return piece && piece->Color() == color;
}

}  // namespace Sanqo::Core
