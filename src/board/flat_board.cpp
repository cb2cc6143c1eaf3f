/*
 * Ties squares to positions and piece objects, and supplies the steps from which a board builds
 * its moves. SetUp gives pieceMap a key for every square, and the lookups treat a missing key as
 * beside the board. A selected piece's move is announced to the listener and then started in the
 * scope `game`, which a new game or destruction cancels. Validate stores the two squares that the
 * later steps read, so it has to come first.
 */
#include "board/flat_board.h"

#include <stdexcept>

#include "base/log.h"
#include "platform/scene/runtime.h"
#include "rules/ascii.h"
#include "rules/notation_utils.h"

namespace Sanqo::Components {

using namespace Core;
using namespace Platform;

void FlatBoard::MovePiece(std::string move, PieceColor activeColor) {
    runtime.routines.Start(game, Move(std::move(move), activeColor));
}

const BoardBase& FlatBoard::Model() const {
    if (!Board) throw std::logic_error("the board has no game yet");
    return *Board;
}

BoardPos FlatBoard::GetBoardPos(int row, int column) const {
    const BoardPos square(row, column);
    return pieceMap.contains(square) ? square : BoardPos::UNKNOWN;
}

BoardPos FlatBoard::GetBoardPos(glm::vec3 position) const {
    // A piece's position is the middle of its touch area, as rounding picks the nearest square.
    // With the default origin and size, x = -1.3 and y = -2.4 give 2.10 and 1.01 steps, so row 1,
    // column 2.
    const glm::vec2 steps = (glm::vec2(position) - BoardPos0Origin) / SquareSize;
    return GetBoardPos(Base::RoundToEven(steps.y), Base::RoundToEven(steps.x));
}

BoardPos FlatBoard::GetBoardPos(std::string_view cellNotation) const {
    const BoardPos square = BoardPos::FromNotation(cellNotation);
    return GetBoardPos(square.row, square.column);
}

glm::vec3 FlatBoard::GetPiecePosition(BoardPos boardPos) const {
    return {BoardPos0Origin + SquareSize * glm::vec2(boardPos.column, boardPos.row), 0};
}

glm::vec3 FlatBoard::GetSquarePosition(std::string_view square) const {
    return GetPiecePosition(BoardPos::FromNotation(square)) + glm::vec3(SquareSize / 2.0f, 0);
}

PieceBehavior* FlatBoard::GetPiece(BoardPos boardPos) const {
    const auto entry = pieceMap.find(boardPos);
    return entry == pieceMap.end() ? nullptr : entry->second.Get();
}

const Template& FlatBoard::GetPiecePrefab(PieceColor color, std::string_view pieceLetter) const {
    const PieceTemplates& prefabs = color == PieceColor::Black ? prefabBlackPieces : prefabRedPieces;
    // The index of the lower-cased letter in PIECE_LETTERS picks the template. An unknown letter
    // gives npos, which at() turns into the exception.
    return prefabs.at(NotationUtils::PIECE_LETTERS.find(Ascii::ToLower(pieceLetter.at(0))));
}

PieceBehavior& FlatBoard::NewPiece(BoardPos boardPos, const Piece& piece) {
    SceneObject& object = pieceParent->Instantiate(GetPiecePrefab(piece.Color(), piece.Letter()));
    object.SetWorldPosition(GetPiecePosition(boardPos));
    auto& view = object.Get<PieceBehavior>();
    view.SetBoardPos(boardPos);
    if (IsFlipped(piece.Color())) view.SpriteView->flipX = view.SpriteView->flipY = true;
    pieceMap[boardPos] = &view;
    return view;
}

void FlatBoard::ClearPieces() {
    pieceParent->DestroyChildren();
    pieceMap.clear();
}

void FlatBoard::SetUp(std::unique_ptr<BoardBase> model) {
    // A move still running holds on to pieces that are about to be destroyed, so it is cancelled
    // before anything is cleared.
    game.Cancel();
    fromBoardPos = toBoardPos = BoardPos::UNKNOWN;
    selectedPiece = nullptr;
    ClearPieces();
    Board = std::move(model);
    for (const BoardPos square : ALL_SQUARES) {
        // The key must exist even for an empty square, or GetBoardPos would call it UNKNOWN.
        pieceMap[square] = nullptr;
        if (const PiecePtr piece = Board->GetPiece(square)) NewPiece(square, *piece);
    }
}

MoveValidation FlatBoard::Validate(std::string_view move, PieceColor activeColor) {
    const auto [from, to] = NotationUtils::SplitMoveString(move);
    fromBoardPos = GetBoardPos(from);
    toBoardPos = GetBoardPos(to);
    return Model().CheckLegalMove(fromBoardPos.column, fromBoardPos.row, toBoardPos.column, toBoardPos.row,
                                  activeColor);
}

Handle<SceneObject> FlatBoard::CapturedObject(const MoveValidation& validation) const {
    // The map still shows the board before the move, even after MakeMoveOnModel, until SetDown
    // replaces the entry.
    const PieceBehavior* piece = validation.CapturedOpponent ? GetPiece(toBoardPos) : nullptr;
    return piece ? &piece->Object() : nullptr;
}

PiecePtr FlatBoard::MakeMoveOnModel() {
    return Board->MakeMove(fromBoardPos.Notation(), toBoardPos.Notation());
}

Tween FlatBoard::Slide(PieceBehavior& piece) const {
    piece.TopSortingOrder();
    // The tween runs in the parent's space, while squares are given in world space.
    const glm::vec3 target = pieceParent->ToLocal(GetPiecePosition(toBoardPos));
    return Animate(piece, piece.Object().local.position, target, PIECE_MOVE_TIME_SEC)
        .SetEase(Ease::InOutQuad);
}

void FlatBoard::SetDown(PieceBehavior& piece) {
    piece.Object().SetWorldPosition(GetPiecePosition(toBoardPos));
    piece.SetBoardPos(toBoardPos);
    pieceMap[toBoardPos] = &piece;
    pieceMap[fromBoardPos] = nullptr;
}

void FlatBoard::MoveSelectedPiece(BoardPos square, PieceColor activeColor, std::string_view logPrefix) {
    const Handle<PieceBehavior> piece = std::exchange(selectedPiece, nullptr);
    if (!piece || piece->BoardPos() == square) return;
    std::string move = NotationUtils::MoveString(piece->BoardPos(), square);
    Base::LogInfo("{}Move: {}", logPrefix, move);
    // Announced first, since Move may report a failure without any animation.
    BoardListener->OnPieceMoveBegin();
    MovePiece(std::move(move), activeColor);
}

glm::vec3 FlatBoard::Beside(const PieceBehavior& piece, glm::vec2 offset) const {
    return piece.Object().WorldPosition() + glm::vec3(IsFlipped(piece.Color()) ? -offset : offset, 0);
}

}  // namespace Sanqo::Components
