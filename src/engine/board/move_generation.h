// Lists the moves of the side to move.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/board/position.h"

namespace Sanqo::Classic {

// A full set with every piece at its freest has 119 moves.
inline constexpr int MAX_MOVES = 128;

class MoveList {
public:
    void Add(Move move) { moves[count++] = move; }
    bool Contains(Move move) const { return std::find(begin(), end(), move) != end(); }

    int size() const { return count; }
    bool empty() const { return count == 0; }
    Move operator[](int index) const { return moves[index]; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + count; }

private:
    std::array<Move, MAX_MOVES> moves;
    int count = 0;
};

// A quick first sieve for the quiet moves that give check: all of those pass it, and few others.
class CheckSieve {
public:
    explicit CheckSieve(const Position& position);

    Bitboard Targets(Kind kind, Square from) const { return sensitive.Has(from) ? empty : byKind[kind]; }

private:
    Bitboard empty, sensitive;
    std::array<Bitboard, KIND_COUNT> byKind;
};

// The pseudo-legal moves that end on one of `targets`.
MoveList PseudoLegalMoves(const Board& board, Bitboard targets);
// The pseudo-legal quiet moves that pass the sieve.
MoveList PseudoLegalMoves(const Board& board, const CheckSieve& sieve);
// A board that is not playable has none.
MoveList LegalMoves(const Position& position);

// The number of legal move sequences of that length: the usual proof of a move generator.
std::uint64_t Perft(Position& position, int depth);

}  // namespace Sanqo::Classic
