// The blackboard that the game's controller and its screen share. It outlives the scene and is never saved.
// A "visit" is one stay in the game scene, of any number of games.
#pragma once

#include "game/data/game_data.h"
#include "game/game_actions.h"
#include "platform/scene/handle.h"

namespace App::Data {

// One for the run: runtime.Shared<GameState>().
struct GameState {
    // Begins a visit. The stock of help moves is the screen's to refill.
    void InitRuntimeValues() {
        gameWinCount = lastMoveNumberUseHelpMove = moveNumber = gameCount = 0;
        helpMoveUsedCurrentGame = totalHelpMoveUsed = 0;
    }
    int GetInitHelpMove(GameData::GameMode gameMode) const {
        return gameMode == GameData::GameMode::Puzzle ? 0 : initHelpMoveClassicGame;
    }
    int GetRewardedHelpMove(GameData::GameMode gameMode) const {
        return gameMode == GameData::GameMode::Puzzle ? rewardHelpMovePuzzle : rewardHelpMoveClassic;
    }

    // The screen and the controller. Each stores itself here when it wakes.
    Platform::Handle<Managers::IGameActions> GameActions;
    Platform::Handle<Managers::IGameUIActions> GameUIActions;

    int initHelpMoveClassicGame = 1;  // In stock when a visit begins.
    int rewardHelpMoveClassic = 5;    // What one rewarded advertisement gives.
    int rewardHelpMovePuzzle = 3;

    bool cameraLock = false;       // The state of the lock button.
    bool allowMove = false;        // A move may be started now.
    bool isGameEnd = false;        // Won, lost or being restarted.
    bool isPerpetualMove = false;  // Decided or drawn through a perpetual.
    Sanqo::Core::PieceColor startColor = Sanqo::Core::PieceColor::Red;
    int moveNumber = 0;  // Full moves, from 1.

    int gameCount = 0;  // Begun in this visit.
    int gameWinCount = 0;
    int helpMoveCount = 0;  // In stock.
    int helpMoveUsedCurrentGame = 0;
    int totalHelpMoveUsed = 0;
    int lastMoveNumberUseHelpMove = 0;  // 0 while this game has had none.
};

}  // namespace App::Data
