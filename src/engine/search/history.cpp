/*
 * Stores what a search learns about moves and about errors of the evaluation, and turns the latter
 * into a correction in points. LearnCorrection and Correction must pick their slots alike, or what
 * is learnt is not found again.
 */
#include "engine/search/history.h"

#include <cstring>
#include <type_traits>

namespace Sanqo::Classic {
namespace {

constexpr std::array<PieceGroup, PIECE_GROUP_COUNT> GROUPS = {RedOfficers, BlackOfficers, Structure};

}  // namespace

void History::Clear() {
    // Assigning an empty History could put a temporary of this size on a small thread stack.
    static_assert(std::is_trivial_v<History>);
    std::memset(this, 0, sizeof *this);
}

void History::Reward(const Board& board, Move move, const Continuations& recent, int bonus) {
    const Piece piece = board.At(move.From()), victim = board.At(move.To());
    // A capture is judged by its victim's kind alone and leaves the quiet and continuation tables
    // untouched.
    if (victim != NoPiece) return captures[piece][move.To()][KindOf(victim)].Add(bonus);
    RewardQuiet(board.SideToMove(), move, bonus);
    for (Continuation* earlier : recent)
        if (earlier) earlier->merits[piece][move.To()].Add(bonus);
}

int History::Correction(const Board& board, const Continuation* last) const {
    constexpr int MERIT_PER_POINT = 256;
    int sum = last ? last->correction.value : 0;
    for (const PieceGroup group : GROUPS)
        sum += corrections[group][board.Hash(group) % CORRECTION_SLOTS][board.SideToMove()].value;
    // A merit at its limit is worth 16384 / 256 = 64 points.
    return sum / MERIT_PER_POINT;
}

void History::LearnCorrection(const Board& board, Continuation* last, int error, int depth) {
    // One result counts for at most 4096: an error of 300 at depth 10 gives 6000 and is cut.
    const int bonus = std::clamp(2 * error * depth, -Merit::LIMIT / 4, Merit::LIMIT / 4);
    if (last) last->correction.Add(bonus);
    for (const PieceGroup group : GROUPS)
        corrections[group][board.Hash(group) % CORRECTION_SLOTS][board.SideToMove()].Add(bonus);
}

}  // namespace Sanqo::Classic
