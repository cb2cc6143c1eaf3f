/*
 * Runs a dark game on the flat board: it selects pieces by touch, checks and plays moves, and
 * keeps the highlights and the check marker in step. A legal move changes the model first, is then
 * animated, and only after that is reported to the listener. When the mover lay face down, the
 * piece that the model hands back serves both to build the replacement object and to add a letter
 * to the reported move. The squares of the move under way and the handle to the last moved object
 * are shared between these steps, so their order matters.
 */
#include "dark/flat/dark_board_behavior.h"

#include "base/log.h"
#include "dark/model/dark_board.h"
#include "framework/utils/coroutine_utils.h"
#include "platform/scene/runtime.h"
#include "rules/notation_utils.h"

namespace DarkChess::Components {

using namespace Platform;
using namespace Sanqo::Core;
using Darkchess::Models::DarkBoard;
using Darkchess::Models::DarkPiece;

void DarkBoardBehavior::NewGame() {
    HideRecentMoveMarker();
    HideThreat();
    SetUp(DarkBoard::NewGameBoard(runtime.random));
    SoundPlayer->PlayOneShot(soundNewGame);
}

DarkPieceBehavior* DarkBoardBehavior::GetPiece(BoardPos boardPos) const {
    return dynamic_cast<DarkPieceBehavior*>(FlatBoard::GetPiece(boardPos));
}

// A hidden piece is told apart by colour alone, so nothing in the chosen template gives away what
// lies under it.
const Template& DarkBoardBehavior::GetPiecePrefab(PieceColor color, std::string_view pieceLetter) const {
    if (pieceLetter != DarkPiece::LETTER) return FlatBoard::GetPiecePrefab(color, pieceLetter);
    return color == PieceColor::Black ? prefabBlackHidden : prefabRedHidden;
}

DarkPieceBehavior& DarkBoardBehavior::NewPiece(BoardPos boardPos, const Piece& piece) {
    return FlatBoard::NewPiece(boardPos, piece).Object().Get<DarkPieceBehavior>();
}

void DarkBoardBehavior::HandlePlayerTouch(glm::vec3 position, PieceColor activeColor) {
    HideRecentMoveMarker();
    if (selectedPiece) selectedPiece->Object().Get<DarkPieceBehavior>().ToggleHighlight(false);
    const BoardPos square = GetBoardPos(position);
    if (square == BoardPos::UNKNOWN) return;

    DarkPieceBehavior* const piece = GetPiece(square);
    // A second touch on the selected piece fails this test and goes on as an attempt to move to
    // its own square.
    if (piece && piece->Color() == activeColor && piece != selectedPiece.Get()) {
        selectedPiece = piece;
        piece->ToggleHighlight(true);
        SoundPlayer->PlayOneShot(soundSelect);
    } else {
        MoveSelectedPiece(square, activeColor, fmt::format("{} ", LOG_TAG));
    }
}

Routine DarkBoardBehavior::Move(std::string move, PieceColor activeColor) {
    const MoveValidation validation = Validate(move, activeColor);
    // This branch only adds a sound and a twinkle. A suicide move is not a legal one, so it still
    // reaches the failure report below.
    if (validation.MoveValidate == MoveValidateEnum::SuicideMove) {
        SoundPlayer->PlayOneShot(soundIncorrect);
        TinkleThreat(activeColor);
    }
    if (validation.MoveValidate == MoveValidateEnum::LegalMove) {
        co_await PlayLegalMove(CapturedObject(validation));
    } else {
        BoardListener->OnPieceMoveFailed(validation.Description);
    }
    // This has to follow the awaited move, because the animation hides the threat marker and would
    // wipe out a check shown earlier.
    if (Model().IsKingChecked(Opposite(activeColor))) ShowThreatGeneral(Opposite(activeColor));
}

Routine DarkBoardBehavior::PlayLegalMove(Handle<SceneObject> capturedPiece) {
    // Must be read before the model moves, since a dark move leaves the true piece on the board
    // and no trace there that it was hidden.
    const bool layFaceDown = DarkPiece::From(Model().GetPiece(fromBoardPos)) != nullptr;
    PiecePtr darkActualPiece = MakeMoveOnModel();
    // The model returns the mover for an open piece too. Clearing it makes a non-null pointer mean
    // "just revealed" in the animation and in the move string.
    if (!layFaceDown) darkActualPiece = nullptr;
    co_await AnimMovePieceCoroutine(darkActualPiece, capturedPiece);

    std::string move = NotationUtils::MoveString(fromBoardPos, toBoardPos);
    if (darkActualPiece) {
        move += NotationUtils::PieceChar(*darkActualPiece);
        Base::LogInfo("recentMove: {}", move);
    }
    BoardListener->OnPieceMoveComplete(move);
}

Routine DarkBoardBehavior::AnimMovePieceCoroutine(PiecePtr darkActualPiece,
                                                  Handle<SceneObject> capturedPiece) {
    HideRecentMoveMarker();
    HideThreat();
    // The previous mover had to be dimmed first, as this overwrites the only handle through which
    // its highlight is turned off.
    recentMovePiece = GetPiece(fromBoardPos);
    recentMovePiece->StartTween(Slide(*recentMovePiece));
    co_await TolkUI::Utils::CoroutineUtils::WAIT_SECONDS_04;

    SoundPlayer->PlayOneShot(capturedPiece ? soundEat : soundMove);
    if (capturedPiece) capturedPiece->Destroy();
    SetDown(*recentMovePiece);
    if (darkActualPiece) {
        recentMovePiece->SelfDestroy();
        // Pointing the handle at the new object lets the highlight below, and its removal on the
        // next move, act on the piece that is now visible.
        recentMovePiece = &NewPiece(toBoardPos, *darkActualPiece);
    }
    recentMovePiece->ToggleHighlight(true);
    co_await NEXT_FRAME;
}

void DarkBoardBehavior::ShowThreatGeneral(PieceColor color) const {
    UpdateThreatPosition(color);
    threatMarker->Toggle(true);
}

void DarkBoardBehavior::TinkleThreat(PieceColor color) const {
    UpdateThreatPosition(color);
    threatMarker->Twinkle();
}

void DarkBoardBehavior::UpdateThreatPosition(PieceColor color) const {
    constexpr glm::vec2 MARKER_OFFSET(-0.01f, 0.04f);
    // Without a general on the board the marker keeps its old position, though the callers still
    // show or twinkle it.
    const std::optional<std::string> square = Model().GetKingSquare(color);
    if (const DarkPieceBehavior* general = square ? GetPiece(GetBoardPos(*square)) : nullptr) {
        threatMarker->Object().SetWorldPosition(Beside(*general, MARKER_OFFSET));
    }
}

void DarkBoardBehavior::HideRecentMoveMarker() const {
    if (recentMovePiece) recentMovePiece->ToggleHighlight(false);
}

}  // namespace DarkChess::Components
