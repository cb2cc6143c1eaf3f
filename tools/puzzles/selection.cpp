/*
 * Picks the puzzles to keep and writes them as JSON. SelectPuzzles splits the candidates by length
 * and fills a quota for each; Selection repeatedly takes the one with the most merit, drops it if
 * its names or game are used up, and proves it with ever costlier checks. All quotas share one
 * list of chosen puzzles, so what is picked for one length lowers the merit of similar ones at the
 * next.
 */
#include "puzzles/selection.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "puzzles/names.h"
#include "puzzles/self_play.h"

namespace Puzzles {
namespace {

// How many puzzles of each length, from mate in one.
constexpr std::array<int, LONGEST_MATE> WANTED{6, 16, 36, 34, 22, 6};

// The charm that a puzzle loses for each chosen one with its pattern, and again when that is of its length.
constexpr int COST_OF_SAME_PATTERN = 4;
// Comes on top of the cost above, so a twin in both costs 12.
constexpr int COST_OF_SAME_PATTERN_AND_LENGTH = 8;

// Where even the restricted proof is larger than this, the exhaustive one would take many minutes.
constexpr std::uint64_t MAX_THOROUGH_NODES = 120'000;

bool HaveSameSolution(const Puzzle& one, const Puzzle& other) {
    const auto mirrored = [](Move move) {
        using namespace Darkchess::ChessEngine;
        // Reflects a square within its row: on nine files, square 2 becomes 2 + 8 - 4 = 6. The
        // game is the same seen in a mirror, so such a solution would be nothing new.
        const auto across = [](int square) { return square + COLUMN_COUNT - 1 - 2 * IndexColumn(square); };
        return Move{across(move.fromPos), across(move.toPos)};
    };
    return one.line == other.line || std::ranges::equal(one.line, other.line, {}, mirrored);
}

class Selection {
public:
    void Fill(std::vector<Candidate> pool, int wanted) {
        while (wanted > 0 && !pool.empty()) {
            const auto best =
                std::ranges::max_element(pool, {}, [&](const Candidate& e) { return Merit(e.puzzle); });
            if (Admits(*best) && TryToProve(*best)) --wanted;
            // A refused candidate goes too, so the loop ends even when the quota is not met.
            pool.erase(best);
        }
    }

    std::vector<Puzzle> EasiestFirst() const {
        std::vector<Puzzle> puzzles;
        for (const Candidate& entry : chosen) puzzles.push_back(entry.puzzle);
        std::ranges::stable_sort(puzzles, {},
                                 [](const Puzzle& p) { return std::tie(p.mateIn, p.quietMoves, p.charm); });
        return puzzles;
    }

private:
    int Merit(const Puzzle& puzzle) const {
        int merit = puzzle.charm;
        // With charm 40, two chosen puzzles of its pattern and one of those of its length, the
        // merit is 40 - 4 - 4 - 8 = 24.
        for (const Candidate& entry : chosen) {
            if (entry.puzzle.pattern != puzzle.pattern) continue;
            merit -= COST_OF_SAME_PATTERN;
            if (entry.puzzle.mateIn == puzzle.mateIn) merit -= COST_OF_SAME_PATTERN_AND_LENGTH;
        }
        return merit;
    }

    bool Admits(const Candidate& candidate) const {
        const Pattern pattern = candidate.puzzle.pattern;
        const auto namesUsed =
            std::ranges::count(chosen, pattern, [](const Candidate& c) { return c.puzzle.pattern; });
        // Keeps ToJson from running past the end of a pattern's names.
        return namesUsed < std::ssize(NamesFor(pattern)) &&
               std::ranges::count(chosen, candidate.game, &Candidate::game) == 0;
    }

    // The finder may have missed a shorter win, a second key or a better defence.
    std::optional<Puzzle> Confirm(const Puzzle& claim, MateSolver& solver) const {
        const std::optional<Puzzle> puzzle = Appraise(claim.position, solver);
        if (!puzzle || puzzle->mateIn != claim.mateIn || puzzle->pattern != claim.pattern)
            return std::nullopt;
        const auto isAlike = [&](const Candidate& other) { return HaveSameSolution(other.puzzle, *puzzle); };
        return std::ranges::any_of(chosen, isAlike) ? std::nullopt : puzzle;
    }

    bool TryToProve(const Candidate& candidate) {
        if (!EngineSolvesWithEase(candidate.puzzle.position, candidate.puzzle.mateIn)) return false;
        const std::uint64_t nodesBefore = thorough.Nodes();
        // Nodes counts on from one candidate to the next, so only the difference tells the cost,
        // and Confirm must run before it is read.
        if (!Confirm(candidate.puzzle, thorough) || thorough.Nodes() - nodesBefore > MAX_THOROUGH_NODES)
            return false;
        const std::optional<Puzzle> proved = Confirm(candidate.puzzle, exhaustive);
        if (!proved) return false;
        // Stores the puzzle as the exhaustive solver worked it out, whose line and charm may
        // differ from the finder's.
        chosen.push_back({candidate.game, *proved});
        fmt::print(stderr, "mate in {}, {} sacrifices, {} quiet moves, charm {}, {}: {}\n", proved->mateIn,
                   proved->sacrifices, proved->quietMoves, proved->charm, NamesFor(proved->pattern)[0],
                   ToFen(proved->position));
        return true;
    }

    MateSolver thorough{2};  // Finds most flaws in a fraction of the time.
    MateSolver exhaustive;
    std::vector<Candidate> chosen;
};

}  // namespace

std::vector<Puzzle> SelectPuzzles(const std::vector<Candidate>& candidates) {
    std::array<std::vector<Candidate>, LONGEST_MATE> pools;
    // Mate in 1 goes to pool 0; a length outside 1 to 6 throws.
    for (const Candidate& candidate : candidates) pools.at(candidate.puzzle.mateIn - 1).push_back(candidate);

    // Long mates are the scarcest, so they have first pick of the games and the names.
    Selection selection;
    for (int length = LONGEST_MATE; length >= 1; --length)
        selection.Fill(std::move(pools[length - 1]), WANTED[length - 1]);
    return selection.EasiestFirst();
}

std::string ToJson(const std::vector<Puzzle>& puzzles) {
    nlohmann::ordered_json names, fens;
    std::map<Pattern, std::size_t> namesUsed;
    for (const Puzzle& puzzle : puzzles) {
        // The count starts at 0 for a new pattern, so its third puzzle here gets the name at index
        // 2.
        names.push_back(NamesFor(puzzle.pattern).at(namesUsed[puzzle.pattern]++));
        fens.push_back(ToFen(puzzle.position));
    }
    return nlohmann::ordered_json{{"puzzleNames", names}, {"puzzleFens", fens}}.dump(2) + '\n';
}

}  // namespace Puzzles
