// The dark engine's search: fixed-depth alpha-beta over pseudo-legal moves, in the generator's order.
// Black maximises and Red minimises. Only the root drops moves that expose the own general; below it the
// general is simply captured, which the evaluation punishes.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "dark/search/position.h"
#include "dark/search/search_result.h"

namespace Base {
class Random;
}

namespace Darkchess::ChessEngine {

class PieceScores;

// Serves one search, on the caller's thread. Only `needInterrupt` may be touched from another.
class Search {
public:
    class ISearchListener {
    public:
        virtual ~ISearchListener() = default;
        // Called on the searching thread.
        virtual void OnSearchFinish(const SearchResult& searchResult) = 0;
    };

    // The best score that the maximising and the minimising side start from.
    static constexpr int MAX_VALUE_INFINITE = -9000;
    static constexpr int MIN_VALUE_INFINITE = 9000;
    static constexpr int DEFAULT_SEARCH_DEPTH = 5;

    explicit Search(ISearchListener* listener = nullptr) : searchListener(listener) {}

    static SearchResult GoTime(const Position& boardPos, PieceColor color, float limitSecs, int depth);
    static SearchResult GoDepth(const Position& boardPos, PieceColor color, int depth);

    // Searches `depth` plies. When `timeLimit` seconds have passed (0 is no limit) it answers with the best
    // root move so far; when interrupted, with EMPTY_MOVE.
    SearchResult Go(const Position& boardPos, PieceColor color, int depth, float timeLimit);

    // The score of `boardPos` at ply `depth`, searched down to `targetDepth`. Restores the position.
    int Minimax(Position& boardPos, int depth, int alpha, int beta, PieceColor color);

    // Removes the moves that expose the mover's general, and the banned move.
    void PreprocessMoves(const Position& pos, PieceColor color, MoveList& moves) const;

    // The pushes of the five hidden pieces on a side's soldier squares.
    static std::array<Move, 5> FirstMoves(PieceColor color);
    // One of FirstMoves, whether or not it is legal.
    SearchResult RandomFirstMove(PieceColor color, Base::Random& random);

    Move bannedMove = Move::EMPTY_MOVE;
    int targetDepth = DEFAULT_SEARCH_DEPTH;
    std::atomic<bool> needInterrupt = false;

private:
    using Clock = std::chrono::steady_clock;

    template <PieceColor SIDE>
    int AlphaBeta(Position& pos, const PieceScores& scores, int evaluation, int depth, int alpha, int beta);
    bool ShouldStop(bool atRoot);
    double SecondsElapsed() const;
    SearchResult Report(SearchResult result) const;

    ISearchListener* searchListener;
    std::vector<Move> searchProgress;
    std::vector<int> evaluations;
    Clock::time_point startTime;
    double targetTime = 0;  // Seconds.
    std::int64_t nodeCount = 0;
    int nodesToClockCheck = 0;
    bool timeIsUp = false;
};

}  // namespace Darkchess::ChessEngine
