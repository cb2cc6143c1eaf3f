// Looks for puzzles in the positions of a game, quickly rather than exhaustively.
#pragma once

#include <iosfwd>
#include <vector>

#include "puzzles/puzzle.h"

namespace Puzzles {

// A likely puzzle that is yet to be proved.
struct Candidate {
    int game = 0;  // Positions of one game share their ending, so only one of them is used.
    Puzzle puzzle;
};

// One line of text, with what the selection ranks by and without the solution.
std::ostream& operator<<(std::ostream& out, const Candidate& candidate);
std::istream& operator>>(std::istream& in, Candidate& candidate);

class Finder {
public:
    std::vector<Candidate> CandidatesIn(int game);

private:
    MateSolver checksOnly{0};
    MateSolver oneQuietMove{1};
};

}  // namespace Puzzles
