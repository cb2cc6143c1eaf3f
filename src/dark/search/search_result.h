// What a search of the dark engine found.
#pragma once

#include <string>
#include <vector>

#include "dark/search/move.h"

namespace Darkchess::ChessEngine {

struct SearchResult {
    // Each root move that beat all before it, with its score. Empty when the search found no move.
    std::vector<Move> searchProgress;
    std::vector<int> evaluations;
    int searchedNodes = 0;
    double timeElapsed = 0;  // Seconds.

    // These three throw std::out_of_range when the search found no move.
    Move BestMove() const { return searchProgress.at(searchProgress.size() - 1); }
    int BestEvaluate() const { return evaluations.at(searchProgress.size() - 1); }
    std::string ToString() const;
};

}  // namespace Darkchess::ChessEngine
