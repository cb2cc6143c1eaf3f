/*
 * Renders a finished search as text for a reader: totals, the chosen move, then the root moves
 * that led up to it.
 */
#include "dark/search/search_result.h"

#include <fmt/core.h>

namespace Darkchess::ChessEngine {

std::string SearchResult::ToString() const {
    std::string text = fmt::format("searchedNodes: {0}, timeElapsed: {1}(s)\n", searchedNodes, timeElapsed);
    text += fmt::format("bestmove: {0}, maxEval: {1}\n", BestMove().ToString(), BestEvaluate());
    text += "Search progress:\n";
    // Newest first, so the best move leads.
    for (std::size_t i = searchProgress.size(); i-- > 0;)
        text += fmt::format("move: {0}, eval: {1}\n", searchProgress[i].ToString(), evaluations[i]);
    return text;
}

}  // namespace Darkchess::ChessEngine
