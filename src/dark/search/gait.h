// How a piece moves. For a hidden piece that depends on its square, not on what it will turn out to be.
#pragma once

#include <array>
#include <cstdint>

#include "dark/search/piece_enum.h"
#include "dark/search/squares.h"

namespace Darkchess::ChessEngine {

enum class Gait : std::uint8_t {
    Still,
    Rook,
    Horse,
    Elephant,
    Adviser,
    PalaceAdviser,
    General,
    Cannon,
    Soldier
};

// The gait of the piece that starts on each of Black's squares. The search reveals
// nothing, so a hidden piece that it has moved off these squares stands still from then on.
inline constexpr auto START_GAITS = [] {
    std::array<Gait, SQUARE_COUNT> gaits{};
    gaits[0] = gaits[8] = Gait::Rook;
    gaits[1] = gaits[7] = Gait::Horse;
    gaits[2] = gaits[6] = Gait::Elephant;
    gaits[3] = gaits[5] = Gait::PalaceAdviser;
    gaits[19] = gaits[25] = Gait::Cannon;
    gaits[27] = gaits[29] = gaits[31] = gaits[33] = gaits[35] = Gait::Soldier;
    return gaits;
}();

constexpr Gait GaitOf(int code, int square) {
    switch (code) {
        case RedDarkPiece: return START_GAITS[MirroredSquare(square)];
        case BlackDarkPiece: return START_GAITS[square];
        case RedRook:
        case BlackRook: return Gait::Rook;
        case RedHorse:
        case BlackHorse: return Gait::Horse;
        case RedElephant:
        case BlackElephant: return Gait::Elephant;
        case RedAdviser:
        case BlackAdviser: return Gait::Adviser;
        case RedGeneral:
        case BlackGeneral: return Gait::General;
        case RedCannon:
        case BlackCannon: return Gait::Cannon;
        case RedSoldier:
        case BlackSoldier: return Gait::Soldier;
        default: return Gait::Still;
    }
}

// The one square that a hidden piece on an adviser's square can reach.
constexpr int PalaceCentre(bool red) {
    constexpr int E8 = 13;
    return red ? MirroredSquare(E8) : E8;
}

constexpr bool IsInPalace(bool red, int square) {
    const int rows = IndexRow(square) - IndexRow(PalaceCentre(red));
    const int columns = IndexColumn(square) - IndexColumn(PalaceCentre(red));
    return rows * rows <= 1 && columns * columns <= 1;
}

constexpr int ForwardStep(bool red) {
    return red ? -COLUMN_COUNT : COLUMN_COUNT;
}

constexpr bool IsAcrossRiver(bool red, int square) {
    return red == (square < FIRST_SQUARE_OF_RED_HALF);
}

}  // namespace Darkchess::ChessEngine
