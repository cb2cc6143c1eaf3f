#include "engine/search/search.h"

#include <algorithm>

#include "engine/search/mate_probe.h"
#include "engine/search/tree_search.h"

namespace Sanqo::Classic {
namespace {

constexpr int ASPIRATION_DEPTH = 4;
constexpr int ASPIRATION_WINDOW = 14;
// A score that falls by more than this from one depth to the next is a reason to think on.
constexpr int WORRYING_DROP = 20;
// A best move that has lasted for more depths than this is a reason to stop.
constexpr int SETTLED_DEPTHS = 3;
// Beside a search of this many nodes the mate probe costs little.
constexpr int NODES_WORTH_A_PROBE = 100'000;

// The root of the tree: the choice among the moves, one depth after another.
class Deepening {
public:
    Deepening(TreeSearch& tree, const SearchLimits& limits, const SearchOptions& options)
        : tree(tree), limits(limits), options(options) {
        for (const Move move : tree.RootMoves())
            if (std::ranges::find(limits.banned, move) == limits.banned.end())
                moves.push_back({move, options.noise ? options.noise() : 0});
    }

    SearchResult Run() {
        if (moves.empty() || limits.depth <= 0) return {};
        int settledDepths = 0;
        for (int depth = 1; depth <= std::min(limits.depth, MAX_DEPTH); ++depth) {
            const SearchResult previous = result;
            SearchWithAspiration(depth);
            if (tree.Aborted()) break;
            result.depth = depth;
            settledDepths = result.move == previous.move ? settledDepths + 1 : 0;

            std::int64_t allowance = limits.planned;
            if (result.score >= previous.score - WORRYING_DROP) allowance /= 2;
            if (settledDepths > SETTLED_DEPTHS) allowance /= 2;
            if (tree.Effort() > allowance || IsMateScore(result.score) || IsForced(depth)) break;
        }
        result.move = moves.front().move;
        result.nodes = tree.Nodes();
        return result;
    }

private:
    struct RootMove {
        Move move;
        int noise;
    };

    // Aspiration windows: the score seldom moves far between depths, and a narrow window cuts off more. A
    // score outside the window is only a bound, so the window widens until it holds the score.
    void SearchWithAspiration(int depth) {
        const bool narrow = options.selective && depth >= ASPIRATION_DEPTH;
        int width = narrow ? ASPIRATION_WINDOW + std::abs(result.score) / 16 : 2 * INFINITE_SCORE;
        int alpha = result.score - width, beta = result.score + width;
        for (int failedHigh = 0;; width += width / 2) {
            alpha = std::max(alpha, -INFINITE_SCORE);
            beta = std::min(beta, INFINITE_SCORE);
            // A move that is better than hoped for needs less proof.
            const int score = SearchMoves(std::max(depth - std::min(failedHigh, 3), 1), alpha, beta);
            if (tree.Aborted()) return;
            if (score <= alpha) {
                beta = (alpha + beta) / 2;
                alpha = score - width;
                failedHigh = 0;
            } else if (score >= beta) {
                beta = score + width;
                failedHigh += !IsDecisive(score);
            } else {
                return;
            }
        }
    }

    // Each move that proves better goes to the front at once, so a depth that is broken off still counts.
    int SearchMoves(int depth, int alpha, int beta) {
        int best = -INFINITE_SCORE;
        for (auto next = moves.begin(); next != moves.end() && alpha < beta; ++next) {
            const auto withoutNoise = [&](int bound) {
                return IsDecisive(bound) ? bound : bound - next->noise;
            };
            const int low = withoutNoise(alpha), high = std::max(withoutNoise(beta), low + 1);
            int score =
                tree.SearchRootMove(next->move, static_cast<int>(next - moves.begin()), depth, low, high);
            if (tree.Aborted()) break;
            if (!IsDecisive(score)) score += next->noise;
            best = std::max(best, score);
            if (score <= alpha) continue;
            alpha = result.score = score;
            result.move = next->move;
            std::rotate(moves.begin(), next, next + 1);
        }
        return best;
    }

    // Whether every move but the best loses to a mate. Half the depth shows it where it is plain.
    bool IsForced(int depth) {
        return std::all_of(moves.begin() + 1, moves.end(), [&](const RootMove& other) {
            return tree.LosesToMate(other.move, (depth + 1) / 2);
        });
    }

    TreeSearch& tree;
    const SearchLimits& limits;
    const SearchOptions& options;
    std::vector<RootMove> moves;
    SearchResult result;
};

// A search to a given depth is meant to see no further, and the probe knows nothing of banned moves.
bool DeservesMateProbe(const SearchResult& result, const SearchLimits& limits) {
    return limits.depth >= MAX_DEPTH && limits.banned.empty() &&
           (result.nodes >= NODES_WORTH_A_PROBE || result.score > MATE_THRESHOLD);
}

}  // namespace

Search::Search(std::size_t tableBytes) : table(tableBytes), history(std::make_unique<History>()) {}

Search::~Search() = default;

SearchResult Search::Run(const Position& position, const SearchLimits& limits, const SearchOptions& options) {
    if (!position.GetBoard().IsPlayable()) return {};
    table.Clear();
    history->Clear();
    TreeSearch tree(position, table, *history, limits, options);
    SearchResult result = Deepening(tree, limits, options).Run();
    // The search alone misses e5e4, mate in two, in 1rbaka3/8n/n1N5b/2p5p/p3CC3/2c6/P3P1P1P/9/R8/2BAKAB2 w
    // until depth 19, and stops at the first mate that it proves, which need not be the shortest.
    if (DeservesMateProbe(result, limits)) {
        if (const auto mate = ProbeForMate(position, MATE_SCORE - result.score, limits.stop)) {
            result.move = mate->move;
            result.score = MATE_SCORE - mate->plies;
        }
    }
    // Only so that the root can be probed afterwards, as any other position can.
    if (options.useTable && result.move)
        table.Store(TableEntry{.key = position.Hash(),
                               .move = result.move,
                               .score = static_cast<std::int16_t>(result.score),
                               .depth = static_cast<std::uint8_t>(result.depth),
                               .bound = Bound::Exact});
    return result;
}

}  // namespace Sanqo::Classic
