// Where the search looks less deeply or more. Each technique is a bet that is rarely wrong and is put right
// by a later depth. None of them prunes a move before one has been found that avoids a loss, so a mate that
// the search reports is real.
#include <cmath>

#include "engine/search/exchange.h"
#include "engine/search/tree_search.h"

namespace Sanqo::Classic {
namespace {

constexpr int REVERSE_FUTILITY_DEPTH = 8;
constexpr int REVERSE_FUTILITY_BASE = 30;
constexpr int REVERSE_FUTILITY_MARGIN = 70;
constexpr int NULL_MOVE_REDUCTION = 3;
constexpr int NULL_MOVE_MARGIN_PER_PLY = 160;
constexpr int UNGUIDED_DEPTH = 3;
constexpr int FUTILITY_DEPTH = 8;
constexpr int FUTILITY_BASE = 60;
constexpr int FUTILITY_MARGIN = 70;
constexpr int HISTORY_PRUNING_DEPTH = 4;
constexpr int HISTORY_PRUNING_MERIT = -3000;
constexpr int QUIET_EXCHANGE_MARGIN = -45;
constexpr int CAPTURE_EXCHANGE_MARGIN = -350;
constexpr int QUIESCENT_CHECK_PLIES = 3;
constexpr int QUIESCENT_CHECK_MARGIN = 200;
constexpr int DELTA_MARGIN = 150;
constexpr int SINGULAR_DEPTH = 7;
constexpr int DOUBLE_EXTENSION_MARGIN = 25;
constexpr int MERIT_PER_PLY = 7000;

// Reductions are reckoned in fractions of a ply.
constexpr int PLY = 256;

const auto LOGARITHMS = [] {
    std::array<int, MAX_MOVES + 1> table{};
    for (std::size_t n = 1; n < table.size(); ++n) table[n] = static_cast<int>(std::lround(16 * std::log(n)));
    return table;
}();

// Grows with the logarithms of the depth and of the move's place in the order.
int BaseReduction(int depth, int tried) {
    return PLY + LOGARITHMS[std::min(depth, MAX_MOVES)] * LOGARITHMS[tried + 1] * 7 / 16;
}

int LateMoveCount(int depth, bool improving) {
    return (4 + depth * depth) * (improving ? 2 : 1);
}

}  // namespace

// Gives the node's score if it can be told without searching the moves.
std::optional<int> TreeSearch::PruneNode(Node& node) {
    if (node.excluded) return std::nullopt;
    if (!node.principal && !node.inCheck && !IsDecisive(node.beta)) {
        // Reverse futility: so far above beta that the few plies left will not bring the score down.
        if (options.selective && node.depth <= REVERSE_FUTILITY_DEPTH &&
            node.estimate - REVERSE_FUTILITY_MARGIN * (node.depth - node.improving) - REVERSE_FUTILITY_BASE >=
                node.beta)
            return (node.estimate + node.beta) / 2;

        if (const auto score = TryNullMove(node)) return score;
    }
    // Internal iterative reduction: without a stored move the order is poor, and a shallower search finds
    // one.
    if (options.selective && node.depth >= UNGUIDED_DEPTH && !node.stored.move &&
        (node.principal || node.expectsCutoff))
        --node.depth;
    return std::nullopt;
}

// Null move: a position that holds beta even after passing will hold it after the best move. That is untrue
// where any move does harm, which hardly happens to a side that has an officer to wait with.
std::optional<int> TreeSearch::TryNullMove(const Node& node) {
    const Board& board = GetBoard();
    if (!options.nullMove || node.depth < 2 || node.estimate < node.beta || !position.Now().move ||
        !(board.Officers() & board.Pieces(board.SideToMove())))
        return std::nullopt;

    int reduction = NULL_MOVE_REDUCTION;
    if (options.selective)
        reduction += node.depth / 3 + std::min((node.estimate - node.beta) / NULL_MOVE_MARGIN_PER_PLY, 3);
    Here().continuation = nullptr;
    position.Pass();
    ++ply;
    const int score = -Visit({node.depth - reduction, -node.beta, -node.alpha, !node.expectsCutoff});
    Undo();
    if (score < node.beta) return std::nullopt;
    return IsDecisive(score) ? node.beta : score;
}

bool TreeSearch::PruneMove(const Node& node, const Candidate& candidate, MovePicker& picker) const {
    if (!options.selective || node.best <= -DECISIVE_SCORE) return false;

    // Late-move pruning: with good ordering, a quiet move this far down the list is hardly ever the best.
    if (node.tried >= LateMoveCount(node.depth, node.improving)) picker.SkipQuietsButChecks();

    // A check is never pruned, whatever it gives away: the general is so confined that sacrifices often mate.
    if (candidate.checks) return false;

    // Exchange pruning: the shallower the search, the less material a move can afford to give away.
    if (candidate.captures)
        return !ExchangeGainsAtLeast(GetBoard(), candidate.move, CAPTURE_EXCHANGE_MARGIN * node.depth);

    // History pruning: the move has failed again and again in positions like this one.
    if (node.depth <= HISTORY_PRUNING_DEPTH && candidate.merit < HISTORY_PRUNING_MERIT * node.depth)
        return true;

    // Futility: a quiet move will not lift the evaluation up to alpha in the plies that it would be given.
    const int depth = std::max(
        node.depth - BaseReduction(node.depth, node.tried) / PLY + candidate.merit / MERIT_PER_PLY, 0);
    if (!node.inCheck && depth <= FUTILITY_DEPTH &&
        Here().evaluation + FUTILITY_BASE + FUTILITY_MARGIN * depth <= node.alpha) {
        picker.SkipQuietsButChecks();
        return true;
    }
    return !ExchangeGainsAtLeast(GetBoard(), candidate.move, QUIET_EXCHANGE_MARGIN * depth * depth);
}

// Quiescence tries checks too in its first plies, unless it is far behind.
bool TreeSearch::TriesQuietChecks(const Node& node, int pliesDown) const {
    return options.selective && pliesDown < QUIESCENT_CHECK_PLIES &&
           Here().evaluation + QUIESCENT_CHECK_MARGIN > node.alpha;
}

bool TreeSearch::PruneInQuiescence(Node& node, const Candidate& candidate) const {
    if (!options.selective || node.best <= -DECISIVE_SCORE) return false;
    // Delta pruning: even the whole victim and a margin would not reach alpha.
    if (!node.inCheck && !candidate.checks) {
        const int hope = Here().evaluation + ExchangeValue(GetBoard().At(candidate.move.To())) + DELTA_MARGIN;
        if (hope <= node.alpha) {
            node.best = std::max(node.best, hope);
            return true;
        }
    }
    return !ExchangeGainsAtLeast(GetBoard(), candidate.move, 0);
}

bool TreeSearch::MayBeSingular(const Node& node, Move move) const {
    return move == node.stored.move && node.depth >= SINGULAR_DEPTH && !node.excluded &&
           node.stored.IsAtLeast() && node.stored.depth >= node.depth - 3 && !IsDecisive(node.stored.score);
}

// Plies to add to the move's depth. May instead settle the node, by raising `node.best` to beta.
int TreeSearch::Extension(Node& node, const Candidate& candidate) {
    if (ply >= 2 * rootDepth) return 0;
    if (!options.selective) return candidate.checks;

    // Singular extension: the stored move is far better than all the others, so the line hangs on it.
    if (MayBeSingular(node, candidate.move)) {
        const int goal = node.stored.score - 3 * node.depth / 2;
        const int others = Visit({(node.depth - 1) / 2, goal - 1, goal, node.expectsCutoff, candidate.move});
        if (others < goal) return !node.principal && others < goal - DOUBLE_EXTENSION_MARGIN ? 2 : 1;
        // Multi-cut: a second move reaches beta too, and they will not both be refuted.
        if (goal >= node.beta) node.best = goal;
        return node.stored.score >= node.beta || node.expectsCutoff ? -1 : 0;
    }
    // Check extension: there are few answers to a check, and mates are made of them.
    return candidate.checks && ExchangeGainsAtLeast(GetBoard(), candidate.move, 0);
}

// Late-move reductions: the later a move comes in the order, the less depth it takes to dismiss it.
int TreeSearch::Reduction(const Node& node, const Candidate& candidate) const {
    if (!options.selective || node.depth < 2 || node.tried < 1 + node.principal) return 0;
    int reduction = BaseReduction(node.depth, node.tried) - candidate.merit * PLY / MERIT_PER_PLY;
    if (node.principal || node.stored.principal) reduction -= PLY;
    if (node.expectsCutoff) reduction += PLY;
    if (node.inCheck) reduction -= PLY;
    if (!node.improving) reduction += PLY / 2;
    if (candidate.captures || candidate.checks) reduction -= PLY;
    if (node.stored.move && position.IsCapture(node.stored.move) && !candidate.captures) reduction += PLY / 2;
    // The moves before this one were refuted with ease.
    if (Here(1).cutoffs > 3) reduction += PLY / 2;
    return reduction / PLY;
}

}  // namespace Sanqo::Classic
