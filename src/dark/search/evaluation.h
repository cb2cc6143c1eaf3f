// The dark engine's static evaluation: material, a bonus for each square, and for a hidden piece the
// average worth of what its side has not yet revealed. Positive scores favour Black.
#pragma once

#include <array>
#include <cstdint>

#include "dark/search/position.h"

namespace Darkchess::ChessEngine {

struct Evaluation {
    static constexpr int GENERAL_VALUE = 6000;
    static constexpr int ROOK_VALUE = 600;
    static constexpr int CANNON_VALUE = 300;
    static constexpr int HORSE_VALUE = 300;
    static constexpr int ELEPHANT_VALUE = 120;
    static constexpr int ADVISER_VALUE = 180;
    static constexpr int SOLDIER_VALUE = 60;

    // Black's total minus Red's.
    static int Evaluate(const Position& pos);

    // The average value of one side's unrevealed pieces, given how many of each kind it has revealed.
    static int DarkPieceAvgValue(std::uint8_t rook, std::uint8_t horse, std::uint8_t cannon,
                                 std::uint8_t elephant, std::uint8_t adviser, int soldier);
};

// The evaluation taken apart into one term per piece. The terms hold until the next reveal, and so for a
// whole search, which therefore adds up what each move changes and never rescans the board.
class PieceScores {
public:
    explicit PieceScores(const Position& pos);

    int Of(int code, int square) const {
        return IsPieceCode(code) ? material[code] + BONUS[code][square] : 0;
    }

    // What making `move` in `pos` adds to the evaluation.
    int Gain(const Position& pos, Move move) const {
        const int mover = pos.Positions()[move.fromPos];
        const int captured = pos.Positions()[move.toPos];
        return BONUS[mover][move.toPos] - BONUS[mover][move.fromPos] - Of(captured, move.toPos);
    }

private:
    // Both are signed: Red's entries count against Black.
    static const std::array<std::array<int, SQUARE_COUNT>, CODE_COUNT> BONUS;
    std::array<int, CODE_COUNT> material{};
};

}  // namespace Darkchess::ChessEngine
