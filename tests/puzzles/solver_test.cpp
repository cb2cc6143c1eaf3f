/*
 * Holds the mate solver and the pattern reader to tables of small positions with known answers,
 * naming the row that fails.
 */
#include <gmock/gmock.h>

#include "puzzles/mate_solver.h"
#include "puzzles/pattern.h"

namespace Puzzles {
namespace {

TEST(MateSolver, FindsTheShortestWin) {
    const struct {
        const char* what;
        const char* fen;
        // Red's moves to the win, or nullopt if none is found within the three searched. In the
        // stalemate row the soldier steps to e8 and takes the general's last squares without
        // giving check, so the distance is 1 here but nullopt by checks alone.
        std::optional<int> distance;
        std::optional<int> byChecksAlone;
    } cases[] = {
        {"two rooks", "4k4/R8/1R7/9/9/9/9/9/9/3K5", 1, 1},
        {"stalemate wins too", "3k5/9/4P4/9/9/9/9/9/9/4K4", 1, std::nullopt},
        {"a block lasts one move", "4k4/R8/1R7/9/9/9/2r6/9/9/5K3", 2, 2},
        {"a bare general cannot win", "4k4/9/9/9/9/9/9/9/9/3K5", std::nullopt, std::nullopt},
    };
    // Built with 0, the solver finds just the wins in which each Red move gives check.
    MateSolver exhaustive, checksOnly(0);
    for (const auto& c : cases) {
        EXPECT_EQ(exhaustive.Distance(FromFen(c.fen), 3), c.distance) << c.what;
        EXPECT_EQ(checksOnly.Distance(FromFen(c.fen), 3), c.byChecksAlone) << c.what;
    }
}

TEST(MatePattern, IsReadFromThePiecesThatTakePart) {
    const std::pair<const char*, Pattern> cases[] = {
        {"3aka3/9/4N4/4C4/9/9/9/9/9/3K5", Pattern::CannonBehindHorse},
        {"3aka3/9/9/4C4/4C4/9/9/9/9/3K5", Pattern::DoubleCannons},
        {"2Cakc3/4a4/9/9/9/9/9/9/9/3K5", Pattern::Smothered},
        {"3k5/9/9/3R5/9/9/9/9/9/4K4", Pattern::FacingGenerals},
        {"3akR3/4a4/4b4/4C4/9/9/9/9/9/5K3", Pattern::IronBolt},
        {"3aka3/2N1n4/9/9/9/9/9/9/9/3K5", Pattern::StableHorse},
        {"1R2k4/R8/9/9/7N1/9/9/9/9/3K5", Pattern::TwoRooks},
    };
    for (const auto& [fen, pattern] : cases) EXPECT_EQ(PatternOf(FromFen(fen)), pattern) << fen;
}

}  // namespace
}  // namespace Puzzles
