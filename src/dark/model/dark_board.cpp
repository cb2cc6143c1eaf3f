/*
 * Deals the dark game and carries out its moves. Each side gets fifteen shuffled identities, which
 * are laid under pieces of the kinds that normally start on those squares, while the general is
 * placed openly. A move by a face-down piece goes through the classic board first and then swaps
 * in the true identity; other moves take the classic path alone. The undo check relies on the
 * face-down piece that such a move leaves in the record.
 */
#include "dark/model/dark_board.h"

#include <initializer_list>

#include "base/log_utils.h"
#include "rules/start_squares.h"

namespace Darkchess::Models {

using Sanqo::Core::BoardPos;
using Sanqo::Core::MakePiece;
using Sanqo::Core::PieceColor;
using Sanqo::Core::PieceKind;
using Sanqo::Core::PiecePtr;
using enum Sanqo::Core::PieceKind;

namespace {

// Only identities get the unconfined elephant and adviser. The start-square role is made by
// MakePiece in deal, so a piece keeps its usual area limits until it is turned over.
PiecePtr MakeIdentity(PieceKind kind, PieceColor color) {
    if (kind == Elephant) return std::make_shared<DarkElephant>(color);
    if (kind == Advisor) return std::make_shared<DarkAdvisor>(color);
    return MakePiece(kind, color);
}

std::vector<PiecePtr> MakeIdentities(PieceColor color, std::initializer_list<PieceKind> kinds) {
    std::vector<PiecePtr> pieces;
    pieces.reserve(kinds.size());
    for (const PieceKind kind : kinds) pieces.push_back(MakeIdentity(kind, color));
    return pieces;
}

}  // namespace

std::unique_ptr<DarkBoard> DarkBoard::NewGameBoard(Base::Random& random) {
    auto board = std::make_unique<DarkBoard>();
    board->initGame(random);
    return board;
}

// Five pairs and five soldiers make fifteen, one for each start square except the general's.
std::vector<PiecePtr> DarkBoard::RandomPieces(PieceColor color, Base::Random& random) {
    std::vector<PiecePtr> pieces =
        MakeIdentities(color, {Rook, Rook, Horse, Horse, Elephant, Elephant, Advisor, Advisor, Cannon, Cannon,
                               Soldier, Soldier, Soldier, Soldier, Soldier});
    Shuffle(pieces, random);
    return pieces;
}

std::vector<PiecePtr> DarkBoard::DebugRandomPieces(PieceColor color) {
    return MakeIdentities(color, {Cannon, Elephant, Cannon, Rook, Rook, Horse, Horse, Elephant, Advisor,
                                  Advisor, Soldier, Soldier, Soldier, Soldier, Soldier});
}

PiecePtr DarkBoard::MakeMove(std::string_view fromPos, std::string_view toPos) {
    const bool faceDown = DarkPiece::From(GetPiece(BoardPos::FromNotation(fromPos))) != nullptr;
    return faceDown ? MakeDarkMove(fromPos, toPos) : BoardBase::MakeMove(fromPos, toPos);
}

// From gives null for a null piece, so a side with no recorded piece does not block the undo.
bool DarkBoard::CanUndoMove() const {
    return BoardBase::CanUndoMove() && !DarkPiece::From(lastRedMove.MovePiece()) &&
           !DarkPiece::From(lastBlackMove.MovePiece());
}

void DarkBoard::initGame(Base::Random& random) {
    TolkCommon::Utils::LogUtils::Log("DarkBoard", "initGame");
    for (const PieceColor color : {PieceColor::Red, PieceColor::Black})
        deal(color, RandomPieces(color, random));
}

// Identities are used up in the order of START_SQUARES, and the iterator advances only on squares
// other than the general's. The list must therefore hold at least as many pieces as there are such
// squares, since its end is not checked.
void DarkBoard::deal(PieceColor color, const std::vector<PiecePtr>& identities) {
    auto identity = identities.begin();
    for (const Sanqo::Core::StartSquare& square : Sanqo::Core::START_SQUARES) {
        PiecePtr piece = MakePiece(square.kind, color);
        if (square.kind == General)
            placePiece(std::move(piece), square.columnLetter, square.Row(color));
        else
            placeDarkPiece(std::move(piece), *identity++, square.columnLetter, square.Row(color));
    }
}

void DarkBoard::placeDarkPiece(PiecePtr initAsPiece, PiecePtr actualPiece, char columnLetter, int rowNumber) {
    placePiece(std::make_shared<DarkPiece>(std::move(initAsPiece), std::move(actualPiece)), columnLetter,
               rowNumber);
}

// The piece moves while still face down, so that the undo record keeps it that way.
PiecePtr DarkBoard::MakeDarkMove(std::string_view fromPos, std::string_view toPos) {
    // The cast below depends on MakeMove having found a DarkPiece on the starting square. Holding
    // the mover here also keeps it alive while `revealed` refers to its member, even after the
    // board square is overwritten.
    const PiecePtr mover = BoardBase::MakeMove(fromPos, toPos);
    const PiecePtr& revealed = static_cast<const DarkPiece&>(*mover).ActualPiece;
    const BoardPos to = BoardPos::FromNotation(toPos);
    setPiece(revealed, to.column, to.row);
    return revealed;
}

}  // namespace Darkchess::Models
