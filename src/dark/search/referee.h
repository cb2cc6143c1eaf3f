// Keeps the dark engine from shuffling to and fro: it may not repeat the move of two turns before.
#pragma once

#include <utility>

#include "dark/search/position.h"

namespace Darkchess::ChessEngine {

struct Referee {
    // Each side's latest move, and the one before it.
    Move RedRecentMove = Move::EMPTY_MOVE;
    Move BlackRecentMove = Move::EMPTY_MOVE;
    Move RedLastMove = Move::EMPTY_MOVE;
    Move BlackLastMove = Move::EMPTY_MOVE;

    void UpdateRecentMove(PieceColor color, Move move) {
        if (color == PieceColor::Black)
            BlackLastMove = std::exchange(BlackRecentMove, move);
        else
            RedLastMove = std::exchange(RedRecentMove, move);
    }

    Move LastMove(PieceColor color) const { return color == PieceColor::Black ? BlackLastMove : RedLastMove; }

    // A side in check may answer it in any way it can.
    bool ShouldPreventRepeatMove(const Position& pos, PieceColor color) const {
        return LastMove(color).IsNotEmptyMove() && !pos.IsChecked(color);
    }
};

}  // namespace Darkchess::ChessEngine
