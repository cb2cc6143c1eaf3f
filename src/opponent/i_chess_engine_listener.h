// What an engine tells the game. Every event is raised on the main thread.
#pragma once

#include <string_view>

#include "rules/enums.h"

namespace Sanqo::Engine {

class IChessEngineListener {
public:
    // Any reply line of the engine, ahead of the event that it stands for.
    virtual void OnEngineMsgReceived(std::string_view msg) = 0;
    virtual void OnNewGame(Core::PieceColor startColor) = 0;
    // The move has been found but not made: play it on the board, then hand it to MakeMove.
    virtual void OnBestMoveFound(std::string_view bestmove, Core::PieceColor activeColor) = 0;

    // Exactly one of the following answers each MakeMove. Mate is a move like any other; the board detects
    // it.
    virtual void OnMoveMade(Core::PieceColor nextColor) = 0;
    // `activeColor` completed a perpetual check or chase: its own if `perpetualLose`, else its opponent's.
    virtual void OnPerpetualMove(Core::PieceColor activeColor, bool perpetualLose) = 0;
    // Drawn by repetition if `isPerpetualMove`, else by rule.
    virtual void OnMoveDraw(bool isPerpetualMove) = 0;
    // Refused, because it would leave the mover's general in check.
    virtual void OnMoveInCheck() = 0;
    virtual void OnMoveIllegal() = 0;

protected:
    ~IChessEngineListener() = default;
};

}  // namespace Sanqo::Engine
