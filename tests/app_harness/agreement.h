// Whether the three holders of a game's position agree. Each answer is a line for every difference.
#pragma once

#include <string>

#include "game/board/board_behavior_3d.h"
#include "opponent/engine_component.h"

namespace Testing {

// Every piece of the model has an object that shows it and stands on its square, and all other objects lie
// in the captured rows, each in a place of its own.
std::string ObjectsAgainstModel(const App::Components::BoardBehavior3D& board);

// Every object's body is at rest: down on the board, and raised in the captured rows.
std::string BodiesInMidAir(const App::Components::BoardBehavior3D& board);

std::string EngineAgainstModel(const Sanqo::Engine::EngineComponent& engine,
                               const Sanqo::Core::BoardBase& model);

}  // namespace Testing
