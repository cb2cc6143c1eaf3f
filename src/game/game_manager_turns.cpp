// The turns of one game: the loop, the player's taps, the computer's moves, help and undo.
#include "base/log_utils.h"
#include "framework/utils/coroutine_utils.h"
#include "framework/utils/ui_utils.h"
#include "game/board/touch_component_getter.h"
#include "game/game_manager.h"
#include "platform/scene/runtime.h"
#include "rules/notation_utils.h"

namespace App::Managers {
namespace {

using namespace Sanqo::Core;
using Components::GameTags;
using Components::PieceBehavior3D;
using Platform::Routine;
using Waits = TolkCommon::Utils::CoroutineUtils;

constexpr float CAMERA_TURN_DELAY = 0.25f;
constexpr float HELP_OFFER_DELAY = 0.25f;

}  // namespace

// The old loop is stopped before the new one starts, so that two loops never read the same tap or
// ask for two searches. Moves are allowed at once, but taps go unread until the new loop's opening
// wait is over.
void GameManager::OnNewGame(PieceColor startColor) {
    StopTurnLoop();
    GameState.GameActions->OnNewGame(startColor);
    GameState.allowMove = true;
    HandleUserTouchCoroutine = runtime.routines.Start(currentGame, HandlePlayerActionCoroutine());
}

void GameManager::StopTurnLoop() {
    if (!HandleUserTouchCoroutine.IsRunning()) return;
    Base::LogInfo("Stop HandlePlayerActionCoroutine.");
    HandleUserTouchCoroutine.Stop();
}

// Each pass takes one of three paths: a person's turn reads a tap, an open turn that is not a
// person's goes to the engine, and a turn closed by allowMove just waits. The engine's path closes
// the turn itself, so later passes wait until OnMoveMade or OnPieceMoveFailed opens it again.
Routine GameManager::HandlePlayerActionCoroutine() {
    Base::LogInfo("Start HandlePlayerActionCoroutine...");
    co_await Waits::WAIT_FOR_SECONDS_1;

    while (!GameState.isGameEnd) {
        if (CanStartMove()) {
            if (runtime.input.WasPointerPressed() && !TolkUI::Utils::UiUtils::IsPointerOverUIObject())
                HandleTap();
        } else if (GameState.allowMove) {
            // With player1AutoMove off, the grant is used up here and covers one move. With it on,
            // autoMove stays set, CanStartMove stays false, and the engine keeps moving.
            if (autoMove) {
                autoMove = player1AutoMove;
                GameState.lastMoveNumberUseHelpMove = GameState.moveNumber;
            }
            co_await ComputerMakeMoveCoroutine();
        }
        co_await Platform::NEXT_FRAME;
    }
    Base::LogInfo("HandlePlayerActionCoroutine stopped.");
}

bool GameManager::CanStartMove() const {
    return GameState.allowMove && !GameState.isGameEnd && !autoMove && !ChessEngine->IsActiveColorComputer();
}

// --- The computer's move.

Routine GameManager::ComputerMakeMoveCoroutine() {
    // Closed before the first wait, so that taps, help and undo are refused from here on. The
    // routine ends at Go without a move; that arrives in OnBestMoveFound.
    GameState.allowMove = false;
    co_await Waits::WAIT_FOR_SECONDS_01;
    ShowThinking(true);
    co_await Waits::WAIT_FOR_SECONDS_075;
    ChessEngine->Go();
}

void GameManager::OnBestMoveFound(std::string_view bestmove, PieceColor activeColor) {
    ShowThinking(false);
    boardBehavior->MovePiece(bestmove, activeColor);
}

// The screen hears only of changes: a second call with the same value is silent.
void GameManager::ShowThinking(bool thinking) {
    if (std::exchange(isThinkingShown, thinking) != thinking)
        GameState.GameActions->OnOpponentThinking(thinking);
}

// --- The player's move.

void GameManager::HandleTap() {
    const auto hit = Raycast(runtime.scene, mainCamera->ScreenPointToRay(runtime.input.PointerPosition()));
    if (!hit) {
        Base::LogInfo("No raycast hit");
    } else if (hit->object->tag == GameTags::BOARD_TOUCH) {
        const BoardPos square = boardBehavior->GetBoardPos(hit->point);
        Base::LogInfo("Touch empty board pos: {0}", square);
        HumanMakeMove(square);
    } else if (hit->object->tag == GameTags::PIECE_TOUCH) {
        HandlePieceTap(
            hit->object->Get<Components::TouchComponentGetter>().targetMainObject->Get<PieceBehavior3D>());
    }
}

void GameManager::HandlePieceTap(PieceBehavior3D& piece) {
    if (!piece.BoardPos.HasMean()) return;  // Captured.

    if (piece.Color() == ChessEngine->GetActiveColor()) {
        // A second tap on the selected piece clears the selection; a tap on another piece of the
        // same side moves it there.
        Select(selectedPiece.Get() == &piece ? nullptr : &piece);
        Base::LogInfo("Touch own piece on: {0}", piece.BoardPos);
    } else {
        Base::LogInfo("Touch opponent piece on: {0}", piece.BoardPos);
        HumanMakeMove(piece.BoardPos);
    }
}

// The only place where the selection changes, so that it and the outline always agree.
void GameManager::Select(Platform::Handle<PieceBehavior3D> piece) {
    if (selectedPiece) selectedPiece->SetSelecting(false);
    selectedPiece = piece;
    if (selectedPiece) selectedPiece->SetSelecting(true);
}

// Legality is not tested here. The board judges the move and answers through OnPieceMoveComplete
// or OnPieceMoveFailed, and both clear the selection.
void GameManager::HumanMakeMove(BoardPos toBoardPos) {
    if (!selectedPiece) return;
    const std::string move = NotationUtils::MoveString(selectedPiece->BoardPos, toBoardPos);
    Base::LogInfo("Move: {}", move);
    boardBehavior->MovePiece(move, ChessEngine->GetActiveColor());
}

// --- From the board to the engine, and on to the next turn.

void GameManager::OnPieceMoveBegin() {
    GameState.allowMove = false;
}

void GameManager::OnPieceMoveComplete(std::string_view move) {
    Select(nullptr);
    // Paid before the engine is told, so that the stock is settled before the next turn can open.
    // The exchange makes one help cost one item: the opponent's reply finds the flag down.
    if (std::exchange(helpUnpaid, false)) GameState.GameActions->OnHelpMoveOK();
    ChessEngine->MakeMove(move);
}

void GameManager::OnPieceMoveFailed(std::string_view causeMsg) {
    Base::LogWarning("{} OnPieceMoveFailed - {}", LOG_TAG, causeMsg);
    // The engine was not told of the move, so the same side is still to move and its turn simply
    // opens again.
    GameState.allowMove = true;
    helpUnpaid = false;
    Select(nullptr);
}

void GameManager::OnMoveMade(PieceColor nextColor) {
    Base::LogInfo("OnMoveMade: {0} {1}", ToString(Opposite(nextColor)), GameState.moveNumber);
    // nextColor is the side now to move, so a mate against it is a win for the other. The early
    // return leaves allowMove off.
    if (boardBehavior->IsCheckmate(nextColor)) return OnGameEnd(Opposite(nextColor));

    // A round is over when the turn comes back to the side that started. The old number is
    // compared before it is raised: with help used on move 5 and moveNumber at 5, wasHelped is
    // true and moveNumber becomes 6.
    if (nextColor == GameState.startColor) {
        const bool wasHelped = GameState.lastMoveNumberUseHelpMove == GameState.moveNumber++;
        // A puzzle's help leads on only from its own line of play; a player who left it can step back.
        if (GameData.IsPuzzleChess()) {
            GameState.GameActions->OnUndoMoveAvailable(!wasHelped);
            GameState.GameActions->OnHelpMoveAvailable(wasHelped);
        }
    }
    if (!GameData.IsPuzzleChess())
        GameState.GameActions->OnUndoMoveAvailable(boardBehavior->IsUndoAvailable());
    GameState.allowMove = true;

    // Bound to currentGame, so that a turn of the camera still waiting when the game is abandoned
    // does not reach the next one.
    if (TurnsToSideToMove()) {
        const int view = SeatView(nextColor);
        runtime.tweens.DelayedCall(currentGame, CAMERA_TURN_DELAY, [this, view] { RotateCamera(view); });
    }
}

void GameManager::OnEngineMsgReceived(std::string_view msg) {
    Base::LogInfo("{}", msg);
}

void GameManager::OnMoveInCheck() {
    Base::LogWarning("Move in-check!");
}

void GameManager::OnMoveIllegal() {
    Base::LogWarning("Move illegal!");
}

// --- Help and undo.

// The help button stays on offer while the board takes moves back, so a press then waits for the end.
void GameManager::OnHelpMoveTriggered() {
    if (undoing.IsRunning())
        helpAfterUndo = true;
    else if (CanStartMove())
        GameState.GameActions->OnHelpMoveReady(true);
}

// This only raises flags. With autoMove set, CanStartMove turns false while allowMove stays on,
// which sends the turn loop down the engine's path.
void GameManager::OnHelpMoveActivate() {
    if (!CanStartMove()) return;
    Select(nullptr);
    autoMove = helpUnpaid = true;
}

void GameManager::OnUndoMoveTriggered() {
    if (!CanStartMove() || !boardBehavior->IsUndoAvailable())
        return TolkCommon::Utils::LogUtils::Warning("GameManager", "Undo move currently not available!");

    Select(nullptr);
    undoing = runtime.routines.Start(currentGame, UndoCoroutine(ChessEngine->GetActiveColor()));
    // An undo takes back one move of each side, so the same side is to move again, one round
    // earlier.
    --GameState.moveNumber;
    GameState.GameActions->OnUndoMoveOK();
    if (!GameData.IsPuzzleChess()) return;

    // Help is offered again only if the round before the current one was helped: with help last
    // used on move 4, an undo from 6 to 5 offers it, and one from 7 to 6 does not.
    runtime.tweens.DelayedCall(currentGame, HELP_OFFER_DELAY, [this] {
        GameState.GameActions->OnHelpMoveAvailable(GameState.moveNumber ==
                                                   GameState.lastMoveNumberUseHelpMove + 1);
    });
}

// The player keeps the turn, but cannot use it until the board has taken both moves back.
Routine GameManager::UndoCoroutine(PieceColor color) {
    GameState.allowMove = false;
    const Platform::RoutineHandle undo = boardBehavior->UndoMove(color);
    ChessEngine->UndoMove(color);
    while (undo.IsRunning()) co_await Platform::NEXT_FRAME;
    // The turn must open before the kept help is passed on, because the screen may answer at once
    // with OnHelpMoveActivate, which does nothing while CanStartMove is false.
    GameState.allowMove = true;
    if (std::exchange(helpAfterUndo, false)) GameState.GameActions->OnHelpMoveReady(true);
}

}  // namespace App::Managers
