// Openings, and games played out from them under the engine's own referee.
#pragma once

#include <functional>

#include "player.h"

namespace Selfplay {

// A few plausible moves from the start that leave the game about level. The same seed gives the same opening.
Game LevelOpening(unsigned seed);
// For tuning, which must see bad moves, uneven material and endings too.
Game WildOpening(unsigned seed);

using MoveObserver = std::function<void(const Position&, const SearchResult&)>;

// Returns Red's points: 1, 0.5 or 0. A game is called early when both players agree that it is won or dead.
double PlayOut(Game game, Player& red, Player& black, const MoveObserver& observer = {});

}  // namespace Selfplay
