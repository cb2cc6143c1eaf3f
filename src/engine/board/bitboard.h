// A set of squares in two machine words, one for each side of the river. A palace and an elephant's eyes
// never straddle the words, and no wider integer or special instruction is needed.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/board/types.h"

namespace Sanqo::Classic {

// Compilers turn this into one instruction where they may. Where they may not, std::popcount would be a call.
constexpr int CountBits(std::uint64_t bits) {
    bits -= bits >> 1 & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
    return static_cast<int>(((bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F) * 0x0101010101010101 >> 56);
}

struct Bitboard {
    std::uint64_t red, black;

    constexpr explicit operator bool() const { return (red | black) != 0; }
    constexpr bool operator==(const Bitboard&) const = default;
    constexpr Bitboard operator&(Bitboard other) const { return {red & other.red, black & other.black}; }
    constexpr Bitboard operator|(Bitboard other) const { return {red | other.red, black | other.black}; }
    constexpr Bitboard operator^(Bitboard other) const { return {red ^ other.red, black ^ other.black}; }
    // The squares of this set that are not in the other.
    constexpr Bitboard operator-(Bitboard other) const { return {red & ~other.red, black & ~other.black}; }
    constexpr Bitboard& operator&=(Bitboard other) { return *this = *this & other; }
    constexpr Bitboard& operator|=(Bitboard other) { return *this = *this | other; }
    constexpr Bitboard& operator^=(Bitboard other) { return *this = *this ^ other; }

    constexpr std::uint64_t Half(Color color) const { return color == Red ? red : black; }
    constexpr bool Has(Square square) const;

    // The lowest square of a set that is not empty.
    constexpr Square First() const { return std::countr_zero(red ? red : black) + (red ? 0 : HALF_SQUARES); }

    constexpr int Count() const { return CountBits(red) + CountBits(black); }
    // Quicker, for a set with no two squares exactly five ranks apart on one file.
    constexpr int CountNear() const { return CountBits(red | black); }

    // A set is its own iterator over its squares, and the empty set is the end.
    constexpr Bitboard begin() const { return *this; }
    constexpr Bitboard end() const { return {}; }
    constexpr Square operator*() const { return First(); }
    constexpr void operator++() {
        black &= black - (red == 0);
        red &= red - 1;
    }
};

inline constexpr auto SINGLE_SQUARES = [] {
    std::array<Bitboard, SQUARE_COUNT> sets{};
    for (Square square = 0; square < HALF_SQUARES; ++square)
        sets[square].red = sets[square + HALF_SQUARES].black = std::uint64_t{1} << square;
    return sets;
}();

constexpr Bitboard Only(Square square) {
    return SINGLE_SQUARES[square];
}

constexpr bool Bitboard::Has(Square square) const {
    return static_cast<bool>(*this & Only(square));
}

// The squares between two files and two ranks, all four included.
constexpr Bitboard Rectangle(int firstFile, int lastFile, int firstRank, int lastRank) {
    Bitboard set{};
    for (int rank = firstRank; rank <= lastRank; ++rank)
        for (int file = firstFile; file <= lastFile; ++file) set |= Only(MakeSquare(file, rank));
    return set;
}

inline constexpr Bitboard ALL_SQUARES = Rectangle(0, 8, 0, 9);
inline constexpr std::array<Bitboard, COLOR_COUNT> HALVES = {Rectangle(0, 8, 0, 4), Rectangle(0, 8, 5, 9)};
inline constexpr std::array<Bitboard, COLOR_COUNT> PALACES = {Rectangle(3, 5, 0, 2), Rectangle(3, 5, 7, 9)};

inline constexpr auto RANKS = [] {
    std::array<Bitboard, RANK_COUNT> sets{};
    for (int rank = 0; rank < RANK_COUNT; ++rank) sets[rank] = Rectangle(0, 8, rank, rank);
    return sets;
}();

// [color][rank]: the squares further from that side's back rank.
inline constexpr auto RANKS_AHEAD = [] {
    std::array<std::array<Bitboard, RANK_COUNT>, COLOR_COUNT> sets{};
    for (int rank = 0; rank < RANK_COUNT; ++rank) {
        sets[Red][rank] = Rectangle(0, 8, rank + 1, 9);
        sets[Black][rank] = Rectangle(0, 8, 0, rank - 1);
    }
    return sets;
}();

}  // namespace Sanqo::Classic
