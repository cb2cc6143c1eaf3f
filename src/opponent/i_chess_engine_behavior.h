// A computer opponent as the game drives it, from the main thread; it answers through IChessEngineListener.
//
// Set the players and strengths, call StartEngine and NewGame, and wait for OnNewGame. Then, for each turn,
// get a move (from the player, or from Go and OnBestMoveFound), play it on the board, hand it to MakeMove and
// wait for that move's event.
#pragma once

#include <string_view>

#include "rules/enums.h"

namespace Sanqo::Engine {

class IChessEngineBehavior {
public:
    virtual void StartEngine() = 0;
    // `startFEN` is a board field. A running search is ended, and its move reaches nobody.
    virtual void NewGame(Core::PieceColor startColor, std::string_view startFEN, bool useRandomMask,
                         bool useBook) = 0;
    virtual void SetStrength(Core::PieceColor color, int strength) = 0;

    // Starts looking for a move for the side to move, and returns at once.
    virtual void Go() = 0;
    // A move that the board has made; in the dark game, with the letter of the piece that it turned over.
    virtual void MakeMove(std::string_view move) = 0;
    // Takes back the last two moves, so that `color` is to move again. Raises no move event.
    virtual void UndoMove(Core::PieceColor color) = 0;

    // True from the moment that Go starts a search until that search's result, if any, is ready to be
    // reported.
    virtual bool IsThinking() const = 0;
    // Asks a running search to stop soon, without a move, and returns at once. IsThinking says when it has.
    virtual void Interrupt() = 0;
    virtual void StopEngine() = 0;

    virtual Core::PieceColor GetActiveColor() const = 0;
    virtual bool IsActiveColorComputer() const = 0;
    virtual bool IsHuman(Core::PieceColor color) const = 0;
    virtual void SetPlayerType(Core::PieceColor color, Core::PlayerType type) = 0;

protected:
    ~IChessEngineBehavior() = default;
};

}  // namespace Sanqo::Engine
