#include "engine/evaluation/endings.h"

#include <algorithm>

namespace Sanqo::Classic {
namespace {

// Where a class is followed by a gap, the next numbers are the same force with one or more soldiers.
enum Attack {
    SoldiersOnly = 0,
    LoneHorse = 4,
    BareCannon = 7,  // With no adviser to serve as its screen.
    ScreenedCannon = 9,
    TwoMinors = 11,
    LoneRook = 13,
    RookAndMinor = 16,
    Ample = 17,
};
static_assert(Ample + 1 == ATTACK_CLASSES);

int AttackClass(const Board& board, Color us) {
    const int rooks = board.Count(us, Rook), minors = board.Count(us, Horse) + board.Count(us, Cannon);
    if (2 * rooks + minors > 3) return Ample;
    // A soldier on the last rank can hardly help to mate.
    const int soldiers = (board.Pieces(us, Soldier) - RANKS[us == Red ? RANK_COUNT - 1 : 0]).Count();
    if (rooks > 0 && minors > 0) return soldiers > 0 ? Ample : RookAndMinor;
    if (rooks > 0) return LoneRook + std::min(soldiers, 2);
    if (minors == 3) return Ample;
    if (minors == 2) return TwoMinors + std::min(soldiers, 1);
    if (minors == 0) return SoldiersOnly + std::min(soldiers, 3);
    if (board.Count(us, Horse) > 0 || soldiers > 1) return LoneHorse + std::min(soldiers, 2);
    return (board.Count(us, Adviser) > 0 ? ScreenedCannon : BareCannon) + soldiers;
}

int DefenceClass(const Board& board, Color them) {
    const int minors = board.Count(them, Horse) + board.Count(them, Cannon);
    return std::min(3 * board.Count(them, Rook) + minors, DEFENCE_CLASSES - 1);
}

}  // namespace

int EndingClass(const Board& board, Color leader) {
    const Color them = Opponent(leader);
    const int guards = board.Count(them, Adviser) + board.Count(them, Elephant);
    return (AttackClass(board, leader) * DEFENCE_CLASSES + DefenceClass(board, them)) * GUARD_COUNTS + guards;
}

}  // namespace Sanqo::Classic
