// Chooses the shipped puzzles from the many that self-play turns up.
#pragma once

#include <string>
#include <vector>

#include "puzzles/finder.h"

namespace Puzzles {

// The most charming candidates that keep the patterns varied, each proved by the exhaustive solver, from the
// shortest mate to the longest. Tells its progress on standard error.
std::vector<Puzzle> SelectPuzzles(const std::vector<Candidate>& candidates);

// The text of the puzzle file: the arrays "puzzleNames" and "puzzleFens".
std::string ToJson(const std::vector<Puzzle>& puzzles);

}  // namespace Puzzles
