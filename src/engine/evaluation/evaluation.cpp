#include "engine/evaluation/evaluation.h"

#include "engine/evaluation/endings.h"
#include "engine/evaluation/survey.h"

namespace Sanqo::Classic {
namespace {

struct WeightTally {
    void Add(Color color, int index, int count) { sums[color] += WEIGHTS[index] * count; }
    void AddDanger(Color color, int index, int count) { dangers[color] += WEIGHTS[index] * count; }

    std::array<Score, COLOR_COUNT> sums{}, dangers{};
};

int Taper(Score score, int phase) {
    return (score.Opening() * phase + score.Ending() * (OPENING_PHASE - phase)) / OPENING_PHASE;
}

int AttackBonus(Score danger, int phase) {
    const int level = std::max(Taper(danger, phase), 0);
    return level * level / DANGER_DIVISOR;
}

int ForSideToMove(const Board& board, int redLead) {
    const int lead = board.SideToMove() == Red ? redLead : -redLead;
    return std::clamp(lead, -DECISIVE_SCORE + 1, DECISIVE_SCORE - 1);
}

}  // namespace

// Inlining the whole survey keeps the sums in registers and folds the kinds and colours into constants.
// Where the toolchain can, it is compiled twice, and the loader picks the version that the processor can run.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
[[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
[[gnu::flatten]] int
Evaluate(const Board& board) {
    WeightTally tally;
    SurveyBoard(board, tally);
    const int phase = Phase(board);
    const int lead = Taper(board.PlacementScore() + tally.sums[Red] - tally.sums[Black], phase) +
                     AttackBonus(tally.dangers[Red], phase) - AttackBonus(tally.dangers[Black], phase);

    return ForSideToMove(board, lead * UsableLead(board, lead > 0 ? Red : Black) / WHOLE_LEAD);
}

int EvaluateSimply(const Board& board) {
    return ForSideToMove(board, Taper(board.PlacementScore(), Phase(board)));
}

}  // namespace Sanqo::Classic
