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
    // The routine gets its own copy of the text, since it can run on after the caller's view has
    // gone.
    runtime.routines.Start(moves, MoveCoroutine(std::string(move), activeColor));
}

Platform::RoutineHandle BoardBehavior3D::UndoMove(PieceColor color) {
    return runtime.routines.Start(moves, UndoMoveCoroutine(color));
}

// The pieces' motions are their own, and would land, sound and all, after the move that made them is gone.
// The objects have their places from the start of the move, so each is set down in its own at once, and a
// piece that the move has turned face up shows its face.
void BoardBehavior3D::StopMoves() {
    // The routines go first, so that none is left waiting on a motion that SetDown kills.
    moves.Cancel();
    for (const auto& [square, piece] : pieceMap) {
        // Set before SetDown, which dresses the piece from it.
        piece->isDark = DarkPiece::From(model->GetPiece(square)) != nullptr;
        piece->SetDown(GetPieceLocalPosition(square));
    }
    for (const PieceColor color : {PieceColor::Red, PieceColor::Black}) {
        const std::vector<PieceHandle>& row = Captured(color);
        for (int place = 0; place < std::ssize(row); ++place)
            row[place]->SetDown(GetCapturedPosition(color, place));
    }
}

Routine BoardBehavior3D::MoveCoroutine(std::string move, PieceColor activeColor) {
    BoardListener->OnPieceMoveBegin();
    const auto squares = NotationUtils::SplitMoveString(move);
    const BoardPos from = GetBoardPos(squares[0]);
    const BoardPos to = GetBoardPos(squares[1]);

    // Column comes before row here, the other way round from GetBoardPos.
    const MoveValidation validation =
        Board().CheckLegalMove(from.column, from.row, to.column, to.row, activeColor);
    // A refused move ends here with the model and every piece's place unchanged. The listener,
    // already told of the beginning, hears of the failure instead of a completion.
    if (validation.MoveValidate != MoveValidateEnum::LegalMove) {
        if (validation.MoveValidate == MoveValidateEnum::SuicideMove)
            WarnOfCheck(activeColor, {validation.threatPosition.x, validation.threatPosition.y});
        BoardListener->OnPieceMoveFailed(validation.Description);
        co_return;
    }

    // Asked before MakeMove, after which the piece has left this square. If the move turns it up,
    // its character is added to the text that the listener receives.
    const bool reveals = DarkPiece::From(model->GetPiece(from)) != nullptr;
    const PiecePtr moved = model->MakeMove(from.Notation(), to.Notation());
    if (reveals) move += NotationUtils::PieceChar(*moved);

    co_await AnimMovePieceCoroutine(from, to, validation.CapturedOpponent);
    BoardListener->OnPieceMoveComplete(move);
}

void BoardBehavior3D::WarnOfCheck(PieceColor color, BoardPos threat) {
    SoundPlayer->PlayOneShot(runtime.Shared<Data::GameSounds>().soundIncorrectPrompt);
    // Either search may find nothing, and the other piece still pulses.
    for (const PieceHandle& piece : {GeneralOfTeam(color), PieceAt(threat)}) {
        if (piece) piece->AnimScaleHighlight();
    }
}

// The objects take their new places as the model does, at once, and the motions follow.
Routine BoardBehavior3D::AnimMovePieceCoroutine(BoardPos fromBoardPos, BoardPos toBoardPos,
                                                bool isCaptureMove) {
    // Both objects must be found before the map changes, because Enter overwrites the entry of a
    // captured piece with the mover.
    const PieceHandle mover = PieceAt(fromBoardPos);
    const PieceHandle captured = isCaptureMove ? PieceAt(toBoardPos) : nullptr;
    const PieceColor opponent = Opposite(mover->Color());
    pieceMap.erase(fromBoardPos);
    Enter(*mover, toBoardPos);
    std::vector<PieceHandle>& row = Captured(opponent);
    // The size before the new loss is added is also its index: with two pieces already in the row,
    // the third gets place 2. StopMoves finds the same place from its position in the list.
    const int capturedPlace = static_cast<int>(row.size());
    if (captured) {
        captured->BoardPos = BoardPos::UNKNOWN;
        row.push_back(captured);
    }

    const glm::vec3 target = GetPieceLocalPosition(toBoardPos);
    if (captured) {
        co_await mover->AnimMovePieceCapturing(target).WaitForCompletion();
        BoardListener->OnPieceCaptured(opponent);
    } else {
        co_await mover->AnimMovePiece(target, fromBoardPos.IsNeighbor(toBoardPos)).WaitForCompletion();
    }
    // The model has held the new position since before the motion began; the check is announced
    // now so that it is seen as the mover lands.
    if (IsChecked(opponent)) {
        GeneralOfTeam(opponent)->AnimHit();
        BoardListener->OnChecked(opponent);
    }
    // The captured piece stays put until the mover has landed on it, and its flight is waited for,
    // so the move is reported complete with both at rest.
    if (captured) {
        co_await captured->AnimMoveCapturedPiece(GetCapturedPosition(opponent, capturedPlace))
            .WaitForCompletion();
    }
    // Clears the flag and tells in one step whether the piece lay face down, so its face appears
    // at the end of its first move.
    if (std::exchange(mover->isDark, false)) mover->UpdatePiece();
}

Routine BoardBehavior3D::UndoMoveCoroutine(PieceColor color) {
    // Each step back in the model is followed at once by the objects, before the next is taken.
    // Undoing both in the model first would leave the two at odds if StopMoves came in between.
    co_await AnimUndoMovePieceCoroutine(model->UndoMove(Opposite(color)));
    co_await AnimUndoMovePieceCoroutine(model->UndoMove(color));
}

Routine BoardBehavior3D::AnimUndoMovePieceCoroutine(MoveData moveData) {
    // The piece stands where the undone move ended. That entry is erased before a captured piece,
    // if there was one, is entered there again below.
    const PieceHandle piece = PieceAt(moveData.To());
    pieceMap.erase(moveData.To());
    Enter(*piece, moveData.From());
    // The record still holds the piece as it was before the move, so one that the move turned up
    // is covered again before it travels.
    if (DarkPiece::From(moveData.MovePiece())) {
        piece->isDark = true;
        piece->UpdatePiece();
    }

    if (moveData.CapturedPiece()) {
        std::vector<PieceHandle>& row = Captured(Opposite(piece->Color()));
        // Moves are undone last first, so the end of the row is the piece this move took.
        const PieceHandle captured = row.back();
        row.pop_back();
        Enter(*captured, moveData.To());
        // Not waited for: it starts with the mover's motion and lasts as long, so the wait below
        // serves both.
        captured->AnimUndoMovePiece(GetPieceLocalPosition(moveData.To()));
    }
    co_await piece->AnimUndoMovePiece(GetPieceLocalPosition(moveData.From())).WaitForCompletion();
}

}  // namespace App::Components
