// What standing on a square adds to a piece's worth. The grids show Black's back rank at the top.
#pragma once

#include <array>

#include "dark/search/squares.h"

namespace Darkchess::ChessEngine {

using BonusTable = std::array<int, SQUARE_COUNT>;

// Turns a table written from Black's side into Red's by swapping the ranks end for end. With ranks
// and columns counted from 0 at the top left, Black's 28 for a horse on rank 8, column 2 becomes
// Red's 28 on rank 1, column 2. Signs stay as they are; the evaluation negates Red's tables later.
constexpr BonusTable Mirrored(const BonusTable& table) {
    BonusTable mirrored{};
    for (int square = 0; square < SQUARE_COUNT; ++square) mirrored[square] = table[MirroredSquare(square)];
    return mirrored;
}

// clang-format off
inline constexpr BonusTable BlackRookBonus{
      -2,   10,    6,   14,   12,   14,    6,   10,   -2,
       8,    4,    8,   16,    8,   16,    8,    4,    8,
       4,    8,    6,   14,   12,   14,    6,    8,    4,
       6,   10,    8,   14,   14,   14,    8,   10,    6,
      12,   16,   14,   20,   20,   20,   14,   16,   12,
      12,   14,   12,   18,   18,   18,   12,   14,   12,
      12,   18,   16,   22,   22,   22,   16,   18,   12,
      12,   12,   12,   18,   18,   18,   12,   12,   12,
      16,   20,   18,   24,   26,   24,   18,   20,   16,
      14,   14,   12,   18,   16,   18,   12,   14,   14,
};

// The horse's own start squares, columns 1 and 7 of the top rank, cost 4, so leaving them already
// gains something. The best squares are the two 28s on rank 8, deep in Red's camp.
inline constexpr BonusTable BlackHorseBonus{
       0,   -4,    0,    0,    0,    0,    0,   -4,    0,
       0,    2,    4,    4,   -2,    4,    4,    2,    0,
       4,    2,    8,    8,    4,    8,    8,    2,    4,
       2,    6,    8,    6,   10,    6,    8,    6,    2,
       4,   12,   16,   14,   12,   14,   16,   12,    4,
       6,   16,   14,   18,   16,   18,   14,   16,    6,
       8,   24,   18,   24,   20,   24,   18,   24,    8,
      12,   14,   16,   20,   18,   20,   16,   14,   12,
       4,   10,   28,   16,    8,   16,   28,   10,    4,
       4,    8,   16,   12,   14,   12,   16,    8,    4,
};

// Unlike the rook, a cannon loses by going deep in the centre: it earns 10 on rank 2, column 4,
// but -14 on rank 8 of the same column. The far corners are still worth 6.
inline constexpr BonusTable BlackCannonBonus{
       0,    0,    2,    6,    6,    6,    2,    0,    0,
       0,    2,    4,    6,    6,    6,    4,    2,    0,
       4,    0,    8,    6,   10,    6,    8,    0,    4,
       0,    0,    0,    2,    4,    2,    0,    0,    0,
      -2,    0,    4,    2,    6,    2,    4,    0,   -2,
       0,    0,    0,    2,    8,    2,    0,    0,    0,
       0,    0,   -2,    4,   10,    4,   -2,    0,    0,
       2,    2,    0,  -10,   -8,  -10,    0,    2,    2,
       2,    2,    0,   -4,  -14,   -4,    0,    2,    2,
       6,    4,    0,  -10,  -12,  -10,    0,    4,    6,
};

// Ranks 5 to 7 lie across the river and hold values because an elephant that has been turned up
// may cross it. In the classic game those entries could not be reached.
inline constexpr BonusTable BlackElephantBonus{
       0,    0,    4,    0,    0,    0,    4,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    8,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    4,    0,    0,    0,    4,    0,    0,
       0,    4,    6,    6,    8,    6,    6,    4,    0,
       0,    0,    6,    6,    0,    6,    6,    0,    0,
       0,    8,   10,   10,    0,   10,   10,    8,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
};

// From rank 5 down this equals the soldier's table, so a change to one half probably belongs in
// both. An adviser turned up in the open is drawn towards the enemy palace, up to 120 at its
// centre, against 20 at the centre of its own.
inline constexpr BonusTable BlackAdvisorBonus{
       0,    0,    0,   10,    0,   10,    0,    0,    0,
       0,    0,    0,    0,   20,    0,    0,    0,    0,
       0,    0,    0,    4,    0,    4,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       2,    4,    8,    4,    8,    4,    8,    4,    2,
       6,   12,   18,   18,   20,   18,   18,   12,    6,
      10,   20,   30,   34,   40,   34,   30,   20,   10,
      14,   26,   42,   60,   80,   60,   42,   26,   14,
      18,   36,   56,   80,  120,   80,   56,   36,   18,
       0,    3,    6,    9,   12,    9,    6,    3,    0,
};

// A soldier can be turned up behind its usual rank 3, for example by a hidden piece that moves as
// a horse from rank 0 to rank 2, so the zeros at the top do get read. The last rank is poor
// because a soldier cannot retreat: stepping from rank 8 to rank 9 in the centre drops the bonus
// from 120 to 12.
inline constexpr BonusTable BlackSoldierBonus{
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,   -2,    0,    4,    0,   -2,    0,    0,
       2,    0,    8,    0,    8,    0,    8,    0,    2,
       6,   12,   18,   18,   20,   18,   18,   12,    6,
      10,   20,   30,   34,   40,   34,   30,   20,   10,
      14,   26,   42,   60,   80,   60,   42,   26,   14,
      18,   36,   56,   80,  120,   80,   56,   36,   18,
       0,    3,    6,    9,   12,    9,    6,    3,    0,
};

// The two sides' hidden pieces are not valued alike, which is why the start position does not score zero.
inline constexpr BonusTable BlackDarkPieceBonus{
      -2,  -14,   -8,   -4,    0,   -4,   -8,  -14,   -2,
       8,    0,    0,    0,    0,    0,    0,    0,    8,
       4,   -2,    8,    6,   10,    6,    8,   -2,    4,
     -40,    0,  -60,    0,  -60,    0,  -60,    0,  -40,
       2,    0,    8,    0,    8,    0,    8,    0,    2,
      12,    0,    0,    0,    0,    0,    0,    0,   12,
      12,    4,    0,    0,    0,    0,    0,    4,   12,
      12,    0,    0,    0,    0,    0,    0,    0,   12,
      16,    4,    0,    0,    0,    0,    0,    4,   16,
      14, -400,    0,    0,    0,    0,    0, -400,   14,
};

// Already laid out from Red's side of the grid, so it must not be passed through Mirrored. Only
// the rook and cannon start squares count, which gives Red 40 + 40 + 20 + 20 = 120 at the start.
// Black's hidden pieces get -56 on the back rank, -4 for the cannons and -260 for the soldiers, or
// -320. With Red's share negated, the opening bonuses come to -440, in Red's favour.
inline constexpr BonusTable RedDarkPieceBonus{
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
       0,   20,    0,    0,    0,    0,    0,   20,    0,
       0,    0,    0,    0,    0,    0,    0,    0,    0,
      40,    0,    0,    0,    0,    0,    0,    0,   40,
};
// clang-format on

inline constexpr BonusTable BlackGeneralBonus{};

// Red's open pieces have no numbers of their own, so an edit to a Black grid changes both sides
// alike.
inline constexpr BonusTable RedRookBonus = Mirrored(BlackRookBonus);
inline constexpr BonusTable RedHorseBonus = Mirrored(BlackHorseBonus);
inline constexpr BonusTable RedCannonBonus = Mirrored(BlackCannonBonus);
inline constexpr BonusTable RedElephantBonus = Mirrored(BlackElephantBonus);
// Red's 120 lands on rank 1, column 4, the centre of Black's palace.
inline constexpr BonusTable RedAdvisorBonus = Mirrored(BlackAdvisorBonus);
inline constexpr BonusTable RedSoldierBonus = Mirrored(BlackSoldierBonus);
// Mirroring zeros gives zeros: where a general stands never changes the score.
inline constexpr BonusTable RedGeneralBonus = Mirrored(BlackGeneralBonus);

}  // namespace Darkchess::ChessEngine
