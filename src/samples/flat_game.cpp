/*
 * Runs the turns of a game: a coroutine asks the engine to move or forwards a touch to the board,
 * frame by frame, until isGameEnd is set. The engine's best move goes to the board, and the
 * board's completed move goes back to the engine, so moves of both sides are judged on one path.
 * allowMove is the shared lock, closed while a move is under way and opened by OnNewGame,
 * OnMoveMade or a failed piece move.
 */
#include "samples/flat_game.h"

#include "base/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/runtime.h"
#include "samples/move_warnings.h"

namespace Sanqo::Examples {

using namespace Platform;
using Core::PieceColor;

void FlatGame::Start() {
    cameraMain = Camera::Main();
    Board().BoardListener = this;
    Opponent().SetListener(this);
    Opponent().StartEngine();
    NewGame();
}

void FlatGame::NewGame() {
    if (Opponent().IsThinking()) return;
    isGameEnd = allowMove = false;
    Board().NewGame();
    // The board is reset first because the engine is given the position that the board now
    // reports.
    Opponent().NewGame(PieceColor::Red, Board().BoardPositionFen(), true, true);

    if (HandleTouchCoroutine.IsRunning()) Base::LogInfo("Stop HandleUserTouchCoroutine.");
    // A coroutine left from an unfinished game would otherwise go on beside the new one, since
    // isGameEnd is false again, and both would react to one touch.
    HandleTouchCoroutine.Stop();
    HandleTouchCoroutine = StartRoutine(HandleUserTouchCoroutine());
    OnGameStarted.Raise();
}

Routine FlatGame::HandleUserTouchCoroutine() {
    Base::LogInfo("Start HandleUserTouchCoroutine...");
    while (!isGameEnd) {
        if (allowMove && Opponent().IsActiveColorComputer()) {
            co_await WAIT_SECONDS_04;
            // Closed before Go, so the next pass of the loop does not ask for a second search.
            allowMove = false;
            Opponent().Go();
            co_await NEXT_FRAME;
        } else if (allowMove && runtime.input.WasPointerPressed()) {
            HandleTouch();
        }
        co_await NEXT_FRAME;
    }
    Base::LogInfo("HandleUserTouchCoroutine stopped.");
}

void FlatGame::HandleTouch() const {
    const glm::vec3 point = cameraMain->ScreenPointToRay(runtime.input.PointerPosition()).origin;
    Base::LogInfo("Click position: ({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
    if (OverlapPoint(runtime.scene, point) == &Board().Object()) {
        Board().HandlePlayerTouch(point, Opponent().GetActiveColor());
    }
}

void FlatGame::OnEngineMsgReceived(std::string_view msg) {
    Base::LogInfo("{}", msg);
}

void FlatGame::OnBestMoveFound(std::string_view bestmove, PieceColor activeColor) {
    Board().MovePiece(std::string(bestmove), activeColor);
}

void FlatGame::OnMoveMade(PieceColor nextColor) {
    Base::LogInfo("Next color: {}", ToString(nextColor));
    if (Board().IsCheckmate(nextColor)) {
        Base::LogInfo("Checkmate: {0} Wins.", ToString(Opposite(nextColor)));
        EndGame(Opposite(nextColor));
    } else {
        allowMove = true;
    }
}

void FlatGame::OnPerpetualMove(PieceColor activeColor, bool perpetualLose) {
    // If Red is active and perpetualLose is true, Black wins; if it is false, Red wins.
    const PieceColor winner = perpetualLose ? Opposite(activeColor) : activeColor;
    Base::LogWarning("Perpetual move!");
    Base::LogInfo("Checkmate: {0} wins.", ToString(winner));
    EndGame(winner);
}

void FlatGame::OnMoveDraw(bool isPerpetualMove) {
    WarnOfDraw(isPerpetualMove);
    EndGame(std::nullopt);
}

void FlatGame::OnMoveInCheck() {
    WarnOfMoveInCheck();
}

void FlatGame::OnMoveIllegal() {
    WarnOfIllegalMove();
}

void FlatGame::EndGame(std::optional<PieceColor> winner) {
    // Set before the event is raised, so a listener sees the game as ended and may call NewGame,
    // which clears the flag again.
    isGameEnd = true;
    OnGameEnded.Raise(winner);
}

}  // namespace Sanqo::Examples
