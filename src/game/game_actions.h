// The two interfaces through which the game's controller and its screen talk. Each finds the other in the
// GameState and knows nothing else of it.
#pragma once

#include "rules/enums.h"

namespace App::Managers {

// From the controller to the screen.
class IGameActions {
public:
    virtual void OnNewGame(Sanqo::Core::PieceColor startColor) = 0;
    // The old game is over. The next begins when the screen answers with OnAdClosedAction.
    virtual void OnRestartGame() = 0;
    virtual void OnGameMate(Sanqo::Core::PieceColor winColor, bool isLocalPlayerWin) = 0;
    virtual void OnGameDraw() = 0;

    virtual void OnUndoMoveAvailable(bool available) = 0;
    virtual void OnUndoMoveOK() = 0;

    // In puzzles only.
    virtual void OnHelpMoveAvailable(bool available) = 0;
    // A help move could be played now. The screen answers with OnHelpMoveActivate if one is in stock and
    // the game is in play.
    virtual void OnHelpMoveReady(bool isReady) = 0;
    // The help move is on the board, and is to be taken from the stock.
    virtual void OnHelpMoveOK() = 0;

    // Strictly in turn: every true is followed by one false.
    virtual void OnOpponentThinking(bool active) = 0;

protected:
    ~IGameActions() = default;
};

// From the screen to the controller, which refuses whatever does not fit the moment.
class IGameUIActions {
public:
    virtual void OnRestartGameTriggered() = 0;
    virtual void OnSwitchCameraViewTriggered() = 0;
    virtual void OnCameraLockChanged(bool isLocked) = 0;
    virtual void OnUndoMoveTriggered() = 0;
    virtual void OnHelpMoveTriggered() = 0;
    virtual void OnHelpMoveActivate() = 0;
    // The advertisement before a restart has closed, or none was shown.
    virtual void OnAdClosedAction() = 0;
    // The player has confirmed a restart or leaving. The game ends here, though what follows comes a moment
    // later and time runs on behind its advertisement: nothing more of it is searched, played, heard, charged
    // or reported.
    virtual void OnEndGameConfirmed() = 0;

protected:
    ~IGameUIActions() = default;
};

}  // namespace App::Managers
