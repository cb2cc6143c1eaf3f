// Where a side's sixteen pieces start. The dark game deals its pieces onto these squares in this order.
#pragma once

#include <array>

#include "rules/board_pos.h"
#include "rules/enums.h"

namespace Sanqo::Core {

struct StartSquare {
    PieceKind kind;
    char columnLetter;
    int redRow;

    // Black's array is the mirror image of Red's.
    constexpr int Row(PieceColor color) const {
        return color == PieceColor::Red ? redRow : BoardPos::ROW_COUNT - 1 - redRow;
    }
};

inline constexpr std::array<StartSquare, 16> START_SQUARES{{
    {PieceKind::Soldier, 'a', 3},
    {PieceKind::Soldier, 'c', 3},
    {PieceKind::Soldier, 'e', 3},
    {PieceKind::Soldier, 'g', 3},
    {PieceKind::Soldier, 'i', 3},
    {PieceKind::Cannon, 'b', 2},
    {PieceKind::Cannon, 'h', 2},
    {PieceKind::Rook, 'a', 0},
    {PieceKind::Rook, 'i', 0},
    {PieceKind::Horse, 'b', 0},
    {PieceKind::Horse, 'h', 0},
    {PieceKind::Elephant, 'c', 0},
    {PieceKind::Elephant, 'g', 0},
    {PieceKind::Advisor, 'd', 0},
    {PieceKind::Advisor, 'f', 0},
    {PieceKind::General, 'e', 0},
}};

}  // namespace Sanqo::Core
