#pragma once

#include "board/board_behavior.h"
#include "opponent/chess_engine_behavior.h"
#include "samples/flat_game.h"

namespace Sanqo::Examples {

// The classic game on the flat board. The players and their strengths are the engine component's.
class SanqoGame final : public FlatGame {
public:
    Platform::Handle<Components::BoardBehavior> boardBehavior;
    Platform::Handle<Engine::ChessEngineBehavior> ChessEngine;

    Components::FlatBoard& Board() const override { return *boardBehavior; }
    Engine::EngineComponent& Opponent() const override { return *ChessEngine; }
};

}  // namespace Sanqo::Examples
