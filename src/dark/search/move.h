// A move as two square indices, and a list of moves that lives on the stack.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Darkchess::ChessEngine {

// Has no member initialisers, so that a fresh MoveList costs nothing.
struct Move {
    int fromPos;
    int toPos;

    static const Move EMPTY_MOVE;

    constexpr bool operator==(const Move&) const = default;
    constexpr bool IsSame(Move move) const { return *this == move; }
    bool IsNotEmptyMove() const { return !IsSame(EMPTY_MOVE); }
    std::string ToString() const { return std::to_string(fromPos) + '-' + std::to_string(toPos); }
};

// No real move starts and ends on one square.
inline constexpr Move Move::EMPTY_MOVE{0, 0};

class MoveList {
public:
    // Sixteen pieces have fewer moves than this even when eight of them, open and hidden, slide.
    static constexpr std::size_t CAPACITY = 256;

    void Add(Move move) {
        Reserve(1);
        moves[count++] = move;
    }

    void Append(const MoveList& other) {
        Reserve(other.count);
        std::ranges::copy(other, moves.begin() + count);
        count += other.count;
    }

    // Keeps the order of the moves that stay.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        count = std::remove_if(moves.begin(), moves.begin() + count, predicate) - moves.begin();
    }

    using value_type = Move;
    using const_iterator = const Move*;
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    Move operator[](std::size_t index) const { return moves[index]; }

private:
    void Reserve(std::size_t more) const {
        if (count + more > CAPACITY) throw std::length_error("The position has more moves than any game can");
    }

    std::array<Move, CAPACITY> moves;
    std::size_t count = 0;
};

}  // namespace Darkchess::ChessEngine
