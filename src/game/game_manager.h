// Runs the games of one visit to the game scene. It stands between the board, which judges and shows moves,
// the engine, which keeps the game's history and finds the computer's moves, and the screen.
//
// A turn: the loop takes a move from the player's taps or from the engine's search; the board plays it; the
// engine is told; and its answer passes the turn on or ends the game. GameState::allowMove is off throughout.
#pragma once

#include <string>
#include <string_view>

#include "board/i_board_listener.h"
#include "camera/orbit_camera.h"
#include "framework/camera/camera_shaker.h"
#include "game/board/board_behavior_3d.h"
#include "game/data/camera_data.h"
#include "game/data/game_state.h"
#include "opponent/engine_component.h"
#include "opponent/i_chess_engine_listener.h"

namespace App::Managers {

class GameManager final : public Platform::Component,
                          public Sanqo::Components::IBoardListener,
                          public Sanqo::Engine::IChessEngineListener,
                          public IGameUIActions {
    using PieceColor = Sanqo::Core::PieceColor;

public:
    using IGameActions = Managers::IGameActions;

    static constexpr std::string_view LOG_TAG = "GameManager:";

    GameManager();

    // 1 for Easy up to 7 for AboveAll, and 1 for anything else.
    static int GetComputerStrengthFromDifficulty(Data::GameData::Difficulties difficulty);

    void OnPieceMoveBegin() override;
    void OnPieceMoveComplete(std::string_view move) override;
    void OnPieceMoveFailed(std::string_view causeMsg) override;
    void OnPieceCaptured(PieceColor capturedColor) override;
    void OnChecked(PieceColor /*checkedTeam*/) override {}

    void OnEngineMsgReceived(std::string_view msg) override;
    void OnNewGame(PieceColor startColor) override;
    void OnBestMoveFound(std::string_view bestmove, PieceColor activeColor) override;
    void OnMoveMade(PieceColor nextColor) override;
    void OnPerpetualMove(PieceColor activeColor, bool perpetualLose) override;
    void OnMoveDraw(bool isPerpetualMove) override;
    void OnMoveInCheck() override;
    void OnMoveIllegal() override;

    void OnRestartGameTriggered() override;
    void OnSwitchCameraViewTriggered() override { SwitchCameraView(); }
    void OnCameraLockChanged(bool isLocked) override;
    void OnUndoMoveTriggered() override;
    void OnHelpMoveTriggered() override;
    void OnHelpMoveActivate() override;
    void OnAdClosedAction() override;
    void OnEndGameConfirmed() override;

    // The first two do nothing while the camera is locked by its button. Otherwise the latest change of view
    // wins, taking the camera over from any that is under way.
    void SwitchCameraView();
    void RotateCamera(int view);
    void ZoomCamera(float distance);
    void SetOrbitCameraPosition(glm::vec3 pos);
    glm::vec3 GetOrbitCameraPos() const;

    std::string GetCurrentGameFen() const;
    // Whether a person could make a move at this moment. Undo is accepted at no other, and help only at such
    // a moment or during an undo, at whose end it is offered to the screen, which takes it up only in play.
    bool CanStartMove() const;

    bool player1AutoMove = false;  // Once asked for help, the engine goes on playing.

private:
    void Awake() override;
    void Start() override;

    void initData();
    void initComponents();
    void initCamera();
    void initChessEngine();
    // Two people who share the screen each see the board from their own seat when it is their turn.
    bool TurnsToSideToMove() const { return isAutoRotateCam2P && GameData.Is2Players(); }
    static int SeatView(PieceColor color);

    void newGame();
    void RestartGame();
    Platform::Routine RestartWhenEngineIdleCoroutine();
    void AbandonGame();
    void OnGameEnd(PieceColor winColor);
    void ReportPerpetual(Sanqo::Core::GameResultEnum result) const;

    Platform::Routine HandlePlayerActionCoroutine();
    void StopTurnLoop();
    Platform::Routine ComputerMakeMoveCoroutine();
    void ShowThinking(bool thinking);
    void HandleTap();
    void HandlePieceTap(Components::PieceBehavior3D& piece);
    void HumanMakeMove(Sanqo::Core::BoardPos toBoardPos);
    void Select(Platform::Handle<Components::PieceBehavior3D> piece);

    Platform::Routine UndoCoroutine(PieceColor color);
    Platform::Routine ShakeCameraCoroutine();

    const Data::GameData& GameData;
    Data::GameState& GameState;
    const Data::CameraData& CameraData;

    Platform::Handle<Sanqo::Engine::EngineComponent> ChessEngine;
    Platform::Handle<Components::BoardBehavior3D> boardBehavior;
    std::string positionFen;  // Where every game of this visit starts; empty for the standard position.

    Platform::Handle<Platform::Camera> mainCamera;
    Platform::Handle<Orbit::OrbitCamera> orbitCamera;
    Platform::Handle<TolkCamera::CameraShaker> cameraShaker;
    int currentCamView = 0;  // The view that the camera shows or is on its way to.
    bool isAutoRotateCam2P = true;

    // These belong to one game, and AbandonGame ends them all. So must whatever is started for one game.
    Platform::Scope currentGame;
    Platform::RoutineHandle HandleUserTouchCoroutine;
    Platform::Handle<Components::PieceBehavior3D> selectedPiece;
    bool autoMove = false;  // A help move has been granted, and the turn loop has yet to take it up.
    // The help move under way is taken from the stock once it is on the board, so that a help that a restart
    // cuts short costs nothing.
    bool helpUnpaid = false;
    Platform::RoutineHandle undoing;
    bool helpAfterUndo = false;  // Help was pressed during the undo.
    bool isThinkingShown = false;
};

}  // namespace App::Managers
