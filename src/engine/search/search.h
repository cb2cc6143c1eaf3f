// Finds the best move of a position by iterative deepening. A Search owns all the memory that it works in, so
// any number may run side by side. Every run starts from nothing: the same request gives the same answer.
#pragma once

#include <memory>

#include "engine/board/position.h"
#include "engine/search/request.h"
#include "engine/search/transposition_table.h"

namespace Sanqo::Classic {

class History;

inline constexpr std::size_t MEBIBYTE = 1 << 20;
inline constexpr std::size_t DEFAULT_TABLE_BYTES = 16 * MEBIBYTE;

class Search {
public:
    explicit Search(std::size_t tableBytes = DEFAULT_TABLE_BYTES);
    ~Search();

    // Ends early on finding a mate for either side, or that only one move does not lose to one.
    SearchResult Run(const Position& position, const SearchLimits& limits, const SearchOptions& options = {});

    // As the last run left it.
    const TranspositionTable& Table() const { return table; }

private:
    TranspositionTable table;
    std::unique_ptr<History> history;
};

}  // namespace Sanqo::Classic
