// What makes a won position a puzzle, and one puzzle better than another.
#pragma once

#include <optional>
#include <vector>

#include "puzzles/mate_solver.h"
#include "puzzles/pattern.h"

namespace Puzzles {

inline constexpr int LONGEST_MATE = 6;

struct Puzzle {
    Position position;
    int mateIn = 0;
    std::vector<Move> line;  // Both sides' moves, Black holding out as long as it can.
    Pattern pattern = Pattern::Other;
    int sacrifices = 0;  // Red's pieces that Black takes in the line.
    int quietMoves = 0;  // Red's moves in the line that give no check.
    int charm = 0;       // Ranks puzzles of one length.
};

// Neither side is in check, and Black has enough left for the game to look open.
bool IsFairFight(const Position& position);

// The puzzle, when Red wins within LONGEST_MATE moves, one first move alone wins that quickly, and the line
// ends in checkmate. The verdict is as exhaustive as `solver` is.
std::optional<Puzzle> Appraise(const Position& position, MateSolver& solver);

}  // namespace Puzzles
