// The classic engine against itself.
#pragma once

#include <vector>

#include "puzzles/classic_board.h"

namespace Puzzles {

// Every position of the game that `seed` gives, each turned so that the side to move is Red. The engine looks
// only a few plies ahead, so it plays sensibly and still walks into the combinations that make puzzles.
std::vector<Position> PlayGame(int seed);

// Whether Red mates within `moves` on a small fraction of the effort that the help move may spend, so that
// the help move can be trusted on a slow device too.
bool EngineSolvesWithEase(const Position& position, int moves);

}  // namespace Puzzles
