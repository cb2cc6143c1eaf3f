// The scale of scores. A lead of 200 is worth about three points in four; a rook is more than 1000.
#pragma once

#include <cstdint>

namespace Sanqo::Classic {

// Mate now. Mate in n plies is n less.
inline constexpr int MATE_SCORE = 10000;
inline constexpr int INFINITE_SCORE = MATE_SCORE + 1;
// Every score beyond this one is a mate.
inline constexpr int MATE_THRESHOLD = 9800;
// A win by the opponent's perpetual check or chase. It depends on the path, so it does not count as a mate.
inline constexpr int PERPETUAL_SCORE = 9500;
// No evaluation reaches this.
inline constexpr int DECISIVE_SCORE = 9000;

constexpr bool IsMateScore(int score) {
    return score > MATE_THRESHOLD || score < -MATE_THRESHOLD;
}
constexpr bool IsDecisive(int score) {
    return score >= DECISIVE_SCORE || score <= -DECISIVE_SCORE;
}

// What something is worth with all officers on the board, and with none. The two values share one integer,
// so that one addition sums both.
class Score {
public:
    constexpr Score() = default;
    constexpr Score(int opening, int ending) : packed(opening * SHIFT + ending) {}

    constexpr int Ending() const { return static_cast<std::int32_t>(packed); }
    constexpr int Opening() const { return static_cast<int>((packed - Ending()) >> 32); }

    constexpr Score operator+(Score other) const { return Score(packed + other.packed); }
    constexpr Score operator-(Score other) const { return Score(packed - other.packed); }
    constexpr Score operator*(int factor) const { return Score(packed * factor); }
    constexpr Score& operator+=(Score other) { return *this = *this + other; }
    constexpr Score& operator-=(Score other) { return *this = *this - other; }

private:
    static constexpr std::int64_t SHIFT = std::int64_t{1} << 32;

    constexpr explicit Score(std::int64_t packed) : packed(packed) {}

    std::int64_t packed = 0;
};

}  // namespace Sanqo::Classic
