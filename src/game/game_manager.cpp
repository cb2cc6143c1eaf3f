// The controller's set-up, and the beginning and end of each game. A game's turns are in
// game_manager_turns.cpp, and the camera in game_manager_camera.cpp.
#include "game/game_manager.h"

#include "base/log_utils.h"
#include "dark/darkchess_engine_behavior.h"
#include "game/board/touch_component_getter.h"
#include "game/data/pref_keys.h"
#include "game/data/save_data_utils.h"
#include "game/event_analytics.h"
#include "opponent/chess_engine_behavior.h"
#include "platform/scene/runtime.h"
#include "rules/fen_utils.h"

namespace App::Managers {
namespace {

using namespace Sanqo::Core;
using Darkchess::ChessEngine::DarkchessEngineBehavior;
using Sanqo::Engine::ChessEngineBehavior;
using Utils::EventAnalytics;
using Difficulties = Data::GameData::Difficulties;
using GoFirstType = Data::GameData::GoFirstType;
using Platform::Routine;

PieceColor StartColor(GoFirstType goFirst, int earlierGames) {
    if (goFirst == GoFirstType::AlwaysRed) return PieceColor::Red;
    if (goFirst == GoFirstType::AlwaysBlack) return PieceColor::Black;
    return earlierGames % 2 == 0 ? PieceColor::Red : PieceColor::Black;
}

}  // namespace

GameManager::GameManager()
    : GameData(runtime.Shared<Data::GameData>()),
      GameState(runtime.Shared<Data::GameState>()),
      CameraData(runtime.Shared<Data::CameraData>()) {}

int GameManager::GetComputerStrengthFromDifficulty(Difficulties difficulty) {
    const bool known = difficulty >= Difficulties::Easy && difficulty <= Difficulties::AboveAll;
    return known ? static_cast<int>(difficulty) + 1 : 1;
}

void GameManager::Awake() {
    runtime.application.analyticsDebugMode = runtime.application.isDebugBuild;
    GameState.GameUIActions = this;
    GameState.InitRuntimeValues();
    initData();
    initComponents();
    initChessEngine();
}

void GameManager::Start() {
    EventAnalytics::EventLevelStart(runtime.scenes.ActiveName());
    EventAnalytics::EventGameStart(GameData);
    GameState.gameCount = 0;
    newGame();
}

void GameManager::initData() {
    if (GameData.IsPuzzleChess() || (GameData.UseFenDebug() && runtime.application.isDebugBuild))
        positionFen = FENUtils::PositionFEN(GameData.customFen);

    isAutoRotateCam2P = runtime.saveData.Load(Data::PrefKeys::setting_rotate_camera_2p, true);
    const bool blackOpensForTwo = GameData.Is2Players() && GameData.goFirstType == GoFirstType::AlwaysBlack;
    if (TurnsToSideToMove())
        currentCamView = SeatView(StartColor(GameData.goFirstType, 0));
    else
        currentCamView = SeatView(blackOpensForTwo ? PieceColor::Black : GameData.player1Color);
}

void GameManager::initComponents() {
    const Platform::Handle<Platform::SceneObject> board =
        runtime.scene.Root().FindTagged(Components::GameTags::BOARD);
    boardBehavior = &board->Get<Components::BoardBehavior3D>();
    boardBehavior->BoardListener = this;
    initCamera();
}

void GameManager::initChessEngine() {
    if (GameData.IsDarkChess())
        ChessEngine = &Object().Get<DarkchessEngineBehavior>();
    else
        ChessEngine = &Object().Get<ChessEngineBehavior>();
    ChessEngine->SetListener(this);

    const auto seat = [this](PieceColor color, PlayerType player, Difficulties level) {
        ChessEngine->SetPlayerType(color, player);
        ChessEngine->SetStrength(color, GetComputerStrengthFromDifficulty(level));
    };
    seat(GameData.player1Color, GameData.Player1, GameData.Player1ComputerLevel);
    seat(Opposite(GameData.player1Color), GameData.Opponent, GameData.difficulty);
    ChessEngine->StartEngine();
}

void GameManager::newGame() {
    AbandonGame();
    GameState.isGameEnd = GameState.isPerpetualMove = false;
    GameState.lastMoveNumberUseHelpMove = GameState.helpMoveUsedCurrentGame = 0;
    GameState.moveNumber = 1;
    GameState.startColor = StartColor(GameData.goFirstType, GameState.gameCount++);
    TolkCommon::Utils::LogUtils::Log(
        "GameManager", fmt::format("newGame with startColor {}", ToString(GameState.startColor)));

    // The camera stands at the first game's view from the start; a later game turns it from where the last
    // one left it.
    if (GameState.gameCount == 1) {
        boardBehavior->InitBoard(GameData.gameMode, positionFen);
    } else {
        boardBehavior->NewBoard(GameData.gameMode, positionFen);
        if (TurnsToSideToMove()) RotateCamera(SeatView(GameState.startColor));
    }

    // A new game also drops whatever the engine had left to say of the old one.
    ChessEngine->SetListener(this);
    const bool useRandomMask = !GameData.IsPuzzleChess();
    ChessEngine->NewGame(GameState.startColor, boardBehavior->BoardPositionFen(), useRandomMask,
                         /*useBook=*/true);
}

// Ends everything that the present game has under way, wherever it stands. Until the next game begins,
// neither the board nor the engine is heard, and a search that is still running is asked to stop.
void GameManager::AbandonGame() {
    StopTurnLoop();
    currentGame.Cancel();
    boardBehavior->StopMoves();
    ChessEngine->SetListener(nullptr);
    ChessEngine->Interrupt();
    ShowThinking(false);
    Select(nullptr);
    autoMove = helpAfterUndo = helpUnpaid = false;
    GameState.allowMove = false;
}

void GameManager::OnRestartGameTriggered() {
    RestartGame();
}

// The engine's state has no lock, so the next game waits until the old game's search, if any, has stopped.
// Nothing of the old game is heard from here on, its search's move included.
void GameManager::RestartGame() {
    GameState.isGameEnd = true;
    AbandonGame();
    runtime.routines.Start(currentGame, RestartWhenEngineIdleCoroutine());
}

Routine GameManager::RestartWhenEngineIdleCoroutine() {
    while (ChessEngine->IsThinking()) co_await Platform::NEXT_FRAME;
    GameState.GameActions->OnRestartGame();
}

void GameManager::OnAdClosedAction() {
    EventAnalytics::EventGameRestart(GameData, GameState);
    newGame();
    ZoomCamera(CameraData.originalCamViews.at(currentCamView).z);
}

void GameManager::OnEndGameConfirmed() {
    GameState.isGameEnd = true;
    AbandonGame();
}

void GameManager::OnGameEnd(PieceColor winColor) {
    Base::LogInfo("ON GAME END: {0} {1}", ToString(winColor), GameState.moveNumber);
    GameState.isGameEnd = true;

    const bool won = GameData.IsPuzzleChess() ? winColor == PieceColor::Red : ChessEngine->IsHuman(winColor);
    EventAnalytics::EventGameEnd(won ? GameResultEnum::Win : GameResultEnum::Loss, GameData, GameState);
    if (won) {
        ++GameState.gameWinCount;
        if (GameData.IsPuzzleChess()) Utils::SaveDataUtils::SavePuzzleSolved(GameData.puzzleIndex, true);
    }
    GameState.GameActions->OnGameMate(winColor, won);
    ZoomCamera(CameraData.MaxDistance);
}

void GameManager::OnPerpetualMove(PieceColor activeColor, bool perpetualLose) {
    Base::LogWarning("Perpetual move of {0}", ToString(activeColor));
    GameState.isPerpetualMove = true;
    ReportPerpetual(perpetualLose ? GameResultEnum::Loss : GameResultEnum::Win);
    OnGameEnd(perpetualLose ? Opposite(activeColor) : activeColor);
}

// The turn loop idles from here on, because nothing allows another move.
void GameManager::OnMoveDraw(bool isPerpetualMove) {
    Base::LogWarning("Move draw!");
    GameState.isPerpetualMove = isPerpetualMove;
    if (isPerpetualMove) ReportPerpetual(GameResultEnum::Draw);
    GameState.GameActions->OnGameDraw();
    EventAnalytics::EventGameEnd(GameResultEnum::Draw, GameData, GameState);
}

void GameManager::ReportPerpetual(GameResultEnum result) const {
    const PlayerType mover = ChessEngine->IsActiveColorComputer() ? PlayerType::Computer : PlayerType::Human;
    EventAnalytics::EventPerpetualMoveMade(boardBehavior->BoardPositionFen(), mover, result);
}

std::string GameManager::GetCurrentGameFen() const {
    return FENUtils::GameFEN(boardBehavior->BoardPositionFen(), ChessEngine->GetActiveColor());
}

}  // namespace App::Managers
