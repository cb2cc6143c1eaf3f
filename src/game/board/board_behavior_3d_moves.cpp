// How the board makes a move and takes one back.
#include "dark/model/dark_piece.h"
#include "game/board/board_behavior_3d.h"
#include "game/data/game_sounds.h"
#include "platform/scene/runtime.h"
#include "rules/notation_utils.h"

namespace App::Components {

using namespace Sanqo::Core;
using Darkchess::Models::DarkPiece;
using Platform::Routine;

void BoardBehavior3D::MovePiece(std::string_view move, PieceColor activeColor) {
    runtime.routines.Start(moves, MoveCoroutine(std::string(move), activeColor));
}

Platform::RoutineHandle BoardBehavior3D::UndoMove(PieceColor color) {
    return runtime.routines.Start(moves, UndoMoveCoroutine(color));
}

// The pieces' motions are their own, and would land, sound and all, after the move that made them is gone.
void BoardBehavior3D::StopMoves() {
    moves.Cancel();
    for (const PieceHandle& piece : pieces) piece->StopAnimations();
}

Routine BoardBehavior3D::MoveCoroutine(std::string move, PieceColor activeColor) {
    BoardListener->OnPieceMoveBegin();
    const auto squares = NotationUtils::SplitMoveString(move);
    const BoardPos from = GetBoardPos(squares[0]);
    const BoardPos to = GetBoardPos(squares[1]);

    const MoveValidation validation =
        Board().CheckLegalMove(from.column, from.row, to.column, to.row, activeColor);
    if (validation.MoveValidate != MoveValidateEnum::LegalMove) {
        if (validation.MoveValidate == MoveValidateEnum::SuicideMove)
            WarnOfCheck(activeColor, {validation.threatPosition.x, validation.threatPosition.y});
        BoardListener->OnPieceMoveFailed(validation.Description);
        co_return;
    }

    const bool reveals = DarkPiece::From(model->GetPiece(from)) != nullptr;
    const PiecePtr moved = model->MakeMove(from.Notation(), to.Notation());
    if (reveals) move += NotationUtils::PieceChar(*moved);

    co_await AnimMovePieceCoroutine(from, to, validation.CapturedOpponent);
    BoardListener->OnPieceMoveComplete(move);
}

void BoardBehavior3D::WarnOfCheck(PieceColor color, BoardPos threat) {
    SoundPlayer->PlayOneShot(runtime.Shared<Data::GameSounds>().soundIncorrectPrompt);
    for (const PieceHandle& piece : {GeneralOfTeam(color), PieceAt(threat)}) {
        if (piece) piece->AnimScaleHighlight();
    }
}

Routine BoardBehavior3D::AnimMovePieceCoroutine(BoardPos fromBoardPos, BoardPos toBoardPos,
                                                bool isCaptureMove) {
    const PieceHandle mover = PieceAt(fromBoardPos);
    const PieceColor opponent = Opposite(mover->Color());
    const glm::vec3 target = GetPieceLocalPosition(toBoardPos);
    mover->BoardPos = toBoardPos;

    if (isCaptureMove) {
        co_await mover->AnimMovePieceCapturing(target).WaitForCompletion();
        BoardListener->OnPieceCaptured(opponent);
    } else {
        co_await mover->AnimMovePiece(target, fromBoardPos.IsNeighbor(toBoardPos)).WaitForCompletion();
    }
    if (IsChecked(opponent)) {
        GeneralOfTeam(opponent)->AnimHit();
        BoardListener->OnChecked(opponent);
    }
    if (isCaptureMove) co_await AnimCapture(*PieceAt(toBoardPos)).WaitForCompletion();

    pieceMap.erase(fromBoardPos);
    Enter(*mover, toBoardPos);
    if (std::exchange(mover->isDark, false)) mover->UpdatePiece();
}

Platform::TweenHandle BoardBehavior3D::AnimCapture(PieceBehavior3D& captured) {
    CapturedRow& row = Captured(captured.Color());
    row.last = &captured;
    captured.BoardPos = BoardPos::UNKNOWN;
    return captured.AnimMoveCapturedPiece(GetCapturedPosition(captured.Color(), row.count++));
}

Routine BoardBehavior3D::UndoMoveCoroutine(PieceColor color) {
    co_await AnimUndoMovePieceCoroutine(model->UndoMove(Opposite(color)));
    co_await AnimUndoMovePieceCoroutine(model->UndoMove(color));
}

Routine BoardBehavior3D::AnimUndoMovePieceCoroutine(MoveData moveData) {
    const PieceHandle piece = PieceAt(moveData.To());
    pieceMap.erase(moveData.To());
    Enter(*piece, moveData.From());
    if (DarkPiece::From(moveData.MovePiece())) {
        piece->isDark = true;
        piece->UpdatePiece();
    }

    if (moveData.CapturedPiece()) {
        CapturedRow& row = Captured(Opposite(piece->Color()));
        --row.count;
        Enter(*row.last, moveData.To());
        row.last->AnimUndoMovePiece(GetPieceLocalPosition(moveData.To()));
    }
    co_await piece->AnimUndoMovePiece(GetPieceLocalPosition(moveData.From())).WaitForCompletion();
}

}  // namespace App::Components
