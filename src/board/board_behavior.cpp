/*
 * Turns touches into selections and moves on a flat board, and plays each move out. A touch on a
 * piece of the active colour selects it; one elsewhere on the board hands the selection to the
 * base class, which starts Move. Move works on the two squares that Validate stores in the base.
 * The marker is handled here alone, so each path has to show or hide it.
 */
#include "board/board_behavior.h"

#include "base/log.h"
#include "framework/utils/coroutine_utils.h"
#include "rules/board.h"
#include "rules/notation_utils.h"

namespace Sanqo::Components {

using namespace Core;
using namespace Platform;

void BoardBehavior::NewGame() {
    HideMarker();
    SetUp(Core::Board::NewGameBoard());
}

PieceBehavior& BoardBehavior::NewPiece(BoardPos boardPos, const Piece& piece) {
    PieceBehavior& view = FlatBoard::NewPiece(boardPos, piece);
    Base::LogInfo("{0} - New piece {1} at {2}", "BoardBehavior", piece.ToString(), boardPos);
    return view;
}

void BoardBehavior::HandlePlayerTouch(glm::vec3 position, PieceColor activeColor) {
    if (selectedPiece) HideMarker();
    const BoardPos square = GetBoardPos(position);
    Base::LogInfo("Clicked square: {}", square);

    PieceBehavior* const piece = GetPiece(square);
    // Beside the board a touch only drops the selection. Touching the selected piece again fails
    // the next test and reaches MoveSelectedPiece, which clears the selection without a move.
    if (square == BoardPos::UNKNOWN) {
        selectedPiece = nullptr;
    } else if (piece && piece->Color() == activeColor && piece != selectedPiece.Get()) {
        selectedPiece = piece;
        ShowMarker(piece->Object());
    } else {
        MoveSelectedPiece(square, activeColor, "");
    }
}

Routine BoardBehavior::Move(std::string move, PieceColor activeColor) {
    const MoveValidation validation = Validate(move, activeColor);
    if (validation.MoveValidate != MoveValidateEnum::LegalMove) {
        BoardListener->OnPieceMoveFailed(validation.Description);
        co_return;
    }
    // The model takes the new position at once, so Model() is ahead of the sprites during the
    // slide. The captured object is looked up now, because SetDown later overwrites its entry.
    MakeMoveOnModel();
    co_await AnimMovePieceCoroutine(CapturedObject(validation));
    BoardListener->OnPieceMoveComplete(NotationUtils::MoveString(fromBoardPos, toBoardPos));
}

Routine BoardBehavior::AnimMovePieceCoroutine(Handle<SceneObject> capturedPiece) {
    HideMarker();
    const Handle<PieceBehavior> piece = GetPiece(fromBoardPos);
    piece->StartTween(Slide(*piece).OnComplete([piece] { piece->PlayMoveSound(); }));
    co_await TolkUI::Utils::CoroutineUtils::WAIT_SECONDS_05;

    if (capturedPiece) capturedPiece->Destroy();
    SetDown(*piece);
    ShowMarker(piece->Object());
}

void BoardBehavior::ShowMarker(const SceneObject& pieceObj) const {
    pieceMarker->Object().SetWorldPosition(Beside(pieceObj.Get<PieceBehavior>(), MarkerOffset));
    pieceMarker->Toggle(true);
}

}  // namespace Sanqo::Components
