// What one search learns as it goes: which moves tend to be good, and where the evaluation tends to be wrong.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/board/board.h"

namespace Sanqo::Classic {

// A running opinion between -LIMIT and LIMIT. The nearer it is to a limit, the less a bonus moves it that
// way.
struct Merit {
    static constexpr int LIMIT = 16384;

    void Add(int bonus) {
        value = static_cast<std::int16_t>(value + bonus - value * std::abs(bonus) / LIMIT);
    }

    std::int16_t value;
};

template <typename T>
using ByPieceAndSquare = std::array<std::array<T, SQUARE_COUNT>, PIECE_COUNT>;

// What is known about the moves that follow one move, at once or a ply later.
struct Continuation {
    ByPieceAndSquare<Merit> merits;
    Move counter;
    Merit correction;
};

// The continuations of the last move and of the one before; null where there was no such move.
using Continuations = std::array<Continuation*, 2>;

// A few megabytes, so it belongs on the heap. All zeros is the state of knowing nothing.
class History {
public:
    void Clear();

    Continuation& After(Piece piece, Square to) { return continuations[piece][to]; }

    int OfQuiet(const Board& board, Move move, const Continuations& recent) const {
        const Piece piece = board.At(move.From());
        int merit = quiets[board.SideToMove()][move.From()][move.To()].value;
        for (const Continuation* earlier : recent)
            if (earlier) merit += earlier->merits[piece][move.To()].value;
        return merit;
    }
    int OfCapture(const Board& board, Move move) const {
        return captures[board.At(move.From())][move.To()][KindOf(board.At(move.To()))].value;
    }
    // For a move that is still to be made on `board`.
    void Reward(const Board& board, Move move, const Continuations& recent, int bonus);

    // Whatever came before it.
    void RewardQuiet(Color mover, Move move, int bonus) { quiets[mover][move.From()][move.To()].Add(bonus); }

    // Correction history: by how much searches have differed from the evaluation in positions that share a
    // group of pieces, or the last move, with this one.
    int Correction(const Board& board, const Continuation* last) const;
    void LearnCorrection(const Board& board, Continuation* last, int error, int depth);

private:
    static constexpr std::size_t CORRECTION_SLOTS = 8192;

    std::array<std::array<std::array<Merit, SQUARE_COUNT>, SQUARE_COUNT>, COLOR_COUNT> quiets;
    ByPieceAndSquare<std::array<Merit, KIND_COUNT>> captures;
    ByPieceAndSquare<Continuation> continuations;
    std::array<std::array<std::array<Merit, COLOR_COUNT>, CORRECTION_SLOTS>, PIECE_GROUP_COUNT> corrections;
};

}  // namespace Sanqo::Classic
