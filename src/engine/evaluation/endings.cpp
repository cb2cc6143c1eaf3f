#include "engine/evaluation/endings.h"

#include <algorithm>

namespace Sanqo::Classic {
namespace {

// How many guards it takes to hold a draw, for a defender with no officer, one minor officer (a horse or a
// cannon), two of them, a rook, or more. There are only four guards: 5 means that the win is hard, 6 that
// it is not. Below 0, the draw is more than safe.
using GuardsToHold = std::array<int, 5>;
// By the attacker's soldiers: none, one, two, three or more.
using Force = std::array<GuardsToHold, 4>;

constexpr Force NO_OFFICER = {{{-2, -2, -2, -2, -2}, {1, 0, -1, -1, -1}, {3, 1, 0, 0, 0}, {5, 3, 1, 1, 0}}};
constexpr Force HORSE = {{{2, 0, -1, -1, -1}, {4, 2, 1, 0, 0}, {6, 4, 3, 2, 1}, {6, 6, 5, 4, 3}}};
constexpr Force CANNON = {{{2, 0, -1, -1, -1}, {5, 2, 1, 0, 0}, {6, 4, 3, 2, 1}, {6, 6, 5, 4, 3}}};
// With no adviser to serve as its screen.
constexpr Force BARE_CANNON = {{{-2, -2, -2, -2, -2}, {3, 1, 0, 0, 0}, {5, 3, 2, 1, 1}, {6, 5, 4, 3, 2}}};
constexpr Force TWO_MINORS = {{{6, 4, 3, 1, 1}, {6, 6, 5, 3, 3}, {6, 6, 6, 5, 5}, {6, 6, 6, 6, 6}}};
constexpr Force ROOK = {{{4, 3, 1, 0, 0}, {6, 5, 4, 2, 2}, {6, 6, 5, 4, 4}, {6, 6, 6, 6, 5}}};
// A rook and a minor officer, or three of those.
constexpr Force ROOK_AND_MINOR = {{{6, 6, 5, 4, 5}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}}};

// By the guards that the defender has to spare, from two too few to two more than enough.
constexpr std::array<int, 5> USABLE_LEADS = {WHOLE_LEAD, 13, 4, 2, 1};

// A rook counts as two minor officers. Null for a force that can beat any defence.
const Force* ForceOf(const Board& board, Color us) {
    const int rooks = board.Count(us, Rook), horses = board.Count(us, Horse);
    switch (2 * rooks + horses + board.Count(us, Cannon)) {
        case 0: return &NO_OFFICER;
        case 1: return horses > 0 ? &HORSE : board.Count(us, Adviser) > 0 ? &CANNON : &BARE_CANNON;
        case 2: return rooks > 0 ? &ROOK : &TWO_MINORS;
        case 3: return &ROOK_AND_MINOR;
        default: return nullptr;
    }
}

}  // namespace

int UsableLead(const Board& board, Color leader) {
    const Force* force = ForceOf(board, leader);
    if (!force) return WHOLE_LEAD;
    const Color them = Opponent(leader);
    // A soldier on the last rank can hardly help to mate.
    const int soldiers = (board.Pieces(leader, Soldier) - RANKS[leader == Red ? RANK_COUNT - 1 : 0]).Count();
    const int officers = 3 * board.Count(them, Rook) + board.Count(them, Horse) + board.Count(them, Cannon);
    const int guards = board.Count(them, Adviser) + board.Count(them, Elephant);
    const int spare = guards - (*force)[std::min(soldiers, 3)][std::min(officers, 4)];
    return USABLE_LEADS[std::clamp(spare + 2, 0, 4)];
}

}  // namespace Sanqo::Classic
