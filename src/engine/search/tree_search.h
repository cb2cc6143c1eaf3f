// One run's walk of the tree below the root: a fail-soft principal-variation search that ends in quiescence.
// tree_search.cpp holds the walk itself, and selectivity.cpp every technique that makes it uneven.
#pragma once

#include <optional>

#include "engine/search/move_picker.h"
#include "engine/search/request.h"
#include "engine/search/transposition_table.h"

namespace Sanqo::Classic {

class TreeSearch {
public:
    TreeSearch(const Position& root, TranspositionTable& table, History& history, const SearchLimits& limits,
               const SearchOptions& options);

    // The legal moves, captures first.
    MoveList RootMoves() const;
    // The score of a root move before which `tried` others were searched.
    int SearchRootMove(Move move, int tried, int depth, int alpha, int beta);
    bool LosesToMate(Move rootMove, int depth);

    // Once this is set every score is meaningless.
    bool Aborted() const { return aborted; }
    std::int64_t Nodes() const { return nodes; }
    // What the limits are compared with.
    std::int64_t Effort() const { return limits.clock ? limits.clock() - startTime : nodes; }

private:
    static constexpr int MAX_PLY = 96;
    static constexpr int NO_EVALUATION = -INFINITE_SCORE;

    // What the nodes of the current line know about each other.
    struct Frame {
        int evaluation = NO_EVALUATION;
        // Of the move that is being searched from here.
        Continuation* continuation = nullptr;
        std::array<Move, 2> killers{};
        int cutoffs = 0;
    };

    struct Node {
        int depth, alpha, beta;
        // A move is expected to reach beta.
        bool expectsCutoff = false;
        // The search is to tell how good the position is without this move.
        Move excluded{};
        // The window is open: the exact score matters.
        bool principal = beta - alpha > 1;
        bool inCheck = false;
        // With a mate counted from the root. Its key is 0 if the position was not found.
        TableEntry stored{};
        int rawEvaluation = NO_EVALUATION;
        // The corrected evaluation, bettered by the stored score where that is a bound on the right side.
        int estimate = NO_EVALUATION;
        // The evaluation is higher than at our last turn.
        bool improving = false;
        int tried = 0;
        int best = -INFINITE_SCORE;
        Move bestMove{};
    };

    struct Candidate {
        Move move;
        bool captures, checks;
        int merit;
    };

    int Visit(Node node);
    int VisitMoves(Node& node);
    int VisitMove(const Node& node, const Candidate& candidate, int extension);
    int Quiesce(int alpha, int beta, int pliesDown = 0);

    std::optional<int> Enter(Node& node);
    std::optional<int> RepetitionScore() const;
    void Poll();
    void Probe(Node& node) const;
    void Appraise(Node& node);
    void Store(const Node& node, int depth, int score, Bound bound);
    void Conclude(const Node& node, int originalAlpha);
    void RateLastMove();
    void RewardBestMove(const Node& node, const MoveList& failed);

    Candidate Describe(Move move) const;
    void Make(Move move, bool checks);
    void Undo();
    Frame& Here(int offset = 0) { return frames[FRAMES_BEFORE_ROOT + ply + offset]; }
    const Frame& Here(int offset = 0) const { return frames[FRAMES_BEFORE_ROOT + ply + offset]; }
    Continuations Recent() const { return {Here(-1).continuation, Here(-2).continuation}; }
    const Board& GetBoard() const { return position.GetBoard(); }

    // selectivity.cpp
    std::optional<int> PruneNode(Node& node);
    std::optional<int> TryNullMove(const Node& node);

    bool PruneMove(const Node& node, const Candidate& candidate, MovePicker& picker) const;
    bool TriesQuietChecks(const Node& node, int pliesDown) const;
    bool PruneInQuiescence(Node& node, const Candidate& candidate) const;
    bool MayBeSingular(const Node& node, Move move) const;
    int Extension(Node& node, const Candidate& candidate);
    int Reduction(const Node& node, const Candidate& candidate) const;

    static constexpr int FRAMES_BEFORE_ROOT = 2;

    Position position;
    TranspositionTable& table;
    History& history;
    const SearchLimits& limits;
    const SearchOptions& options;
    const std::int64_t startTime;
    std::array<Frame, FRAMES_BEFORE_ROOT + MAX_PLY + 2> frames{};
    int ply = 0;
    int rootDepth = 0;
    std::int64_t nodes = 0;
    bool aborted = false;
};

}  // namespace Sanqo::Classic
