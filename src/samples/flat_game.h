// The controller of a game against the computer on a flat board: it hands the player's touches to the board
// and the board's moves to the engine. Its two kinds differ only in which board and engine those are.
#pragma once

#include <optional>

#include "board/flat_board.h"
#include "opponent/engine_component.h"
#include "opponent/i_chess_engine_listener.h"
#include "platform/render/camera.h"

namespace Sanqo::Examples {

class FlatGame : public Platform::Component,
                 public Engine::IChessEngineListener,
                 public Components::IBoardListener {
public:
    static constexpr Platform::Wait WAIT_SECONDS_04{0.4f};

    // For the scene to show. A draw has no winner.
    Platform::Event<> OnGameStarted;
    Platform::Event<std::optional<Core::PieceColor>> OnGameEnded;

    // Does nothing while the engine is thinking.
    void NewGame();

    bool IsGameEnd() const { return isGameEnd; }
    bool AllowsMove() const { return allowMove; }

    void OnEngineMsgReceived(std::string_view msg) override;
    void OnNewGame(Core::PieceColor /*startColor*/) override { allowMove = true; }
    void OnBestMoveFound(std::string_view bestmove, Core::PieceColor activeColor) override;
    void OnMoveMade(Core::PieceColor nextColor) override;
    void OnPerpetualMove(Core::PieceColor activeColor, bool perpetualLose) override;
    void OnMoveDraw(bool isPerpetualMove) override;
    void OnMoveInCheck() override;
    void OnMoveIllegal() override;

    void OnPieceMoveBegin() override { allowMove = false; }
    void OnPieceMoveComplete(std::string_view move) override { Opponent().MakeMove(move); }
    void OnPieceMoveFailed(std::string_view /*causeMsg*/) override { allowMove = true; }
    void OnPieceCaptured(Core::PieceColor /*capturedColor*/) override {}
    void OnChecked(Core::PieceColor /*checkedTeam*/) override {}

    virtual Components::FlatBoard& Board() const = 0;
    virtual Engine::EngineComponent& Opponent() const = 0;

private:
    void Start() override;
    Platform::Routine HandleUserTouchCoroutine();
    void HandleTouch() const;
    void EndGame(std::optional<Core::PieceColor> winner);

    Platform::Handle<Platform::Camera> cameraMain;
    bool isGameEnd = false;
    bool allowMove = false;
    Platform::RoutineHandle HandleTouchCoroutine;
};

}  // namespace Sanqo::Examples
