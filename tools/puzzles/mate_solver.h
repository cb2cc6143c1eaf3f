// Decides whether Red can force a win within a number of moves by trying every move against every reply.
// It has no evaluation and skips nothing on a guess: the order of moves and the table of settled positions
// only save time. As in the game, a side without a legal move has lost, in check or not.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzles/classic_board.h"

namespace Puzzles {

class MateSolver {
public:
    static constexpr int ANY_NUMBER = 100;

    // With fewer than ANY_NUMBER of quiet moves, Red must give check on all its other moves. That is far
    // quicker and a win found so is still proved, but a win that is not found may yet exist.
    explicit MateSolver(int quietMoves = ANY_NUMBER);

    // Red is to move in `position`.
    bool Wins(const Position& position, int moves);
    // The fewest moves that win, when `limit` moves do.
    std::optional<int> Distance(const Position& position, int limit);
    // Every first move that wins within `moves`.
    std::vector<Move> Keys(const Position& position, int moves);

    std::uint64_t Nodes() const { return nodes; }

private:
    struct Verdict {
        std::uint64_t key = 0;
        bool wins = false;
    };

    bool RedWins(const Position& position, int moves, int quiet);
    bool BlackLoses(const Position& position, int moves, int quiet);

    int quietMoves;
    std::vector<Verdict> verdicts;
    // By the number of moves left, the reply that last saved Black; it usually does so again.
    std::vector<Move> defences;
    std::uint64_t nodes = 0;
};

}  // namespace Puzzles
