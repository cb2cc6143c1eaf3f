// A short spell by default. For a long run, or to repeat a failure:
//
//     SANQO_MONKEY_SEED=1000 SANQO_MONKEY_ACTIONS=1000000 monkey_tests
#include "monkey/monkey.h"

#include <cstdlib>

namespace {

using Testing::Monkey;

// Each spell is a first launch with a seed of its own, so a failure is repeated in a moment.
constexpr int SPELL_ACTIONS = 2000;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : fallback;
}

TEST_F(Monkey, BreaksNothing) {
    const std::uint64_t firstSeed = FromEnvironment("SANQO_MONKEY_SEED", 1);
    const std::uint64_t actions = FromEnvironment("SANQO_MONKEY_ACTIONS", 4 * SPELL_ACTIONS);

    for (std::uint64_t spell = 0; spell * SPELL_ACTIONS < actions; ++spell) {
        RunSpell(firstSeed + spell, SPELL_ACTIONS);
        ASSERT_FALSE(HasFailure()) << "repeat it with SANQO_MONKEY_SEED=" << firstSeed + spell;
    }
    fmt::print("{} moves in {} games, of which {} were played out; {} boards checked at rest\n", tally.moves,
               tally.gamesBegun, tally.gamesEnded, tally.restsChecked);
    EXPECT_GT(tally.moves, 0);
}

}  // namespace
