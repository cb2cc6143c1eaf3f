/*
 * Plugs a dark chess board and engine into FlatGame's turn loop through two overrides. Both
 * handles must be set before Start runs, since it uses both.
 */
#pragma once

#include "dark/darkchess_engine_behavior.h"
#include "dark/flat/dark_board_behavior.h"
#include "samples/flat_game.h"

namespace Sanqo::Examples {

// The dark game on the flat board.
class DarkSampleGame final : public FlatGame {
public:
    Platform::Handle<DarkChess::Components::DarkBoardBehavior> darkBoard;
    Platform::Handle<Darkchess::ChessEngine::DarkchessEngineBehavior> darkEngine;

    Components::FlatBoard& Board() const override { return *darkBoard; }
    Engine::EngineComponent& Opponent() const override { return *darkEngine; }
};

}  // namespace Sanqo::Examples
