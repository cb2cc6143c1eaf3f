/*
 * Turns enum values into names by using the number of the value as an index into a list of
 * literals. Every overload passes its own list to NameOf, so a list must keep the order of its
 * enum's declaration.
 */
#include "rules/enums.h"

#include <array>
#include <cstddef>

namespace Sanqo::Core {
namespace {

template <class Enum, class... Names>
std::string_view NameOf(Enum value, Names... names) {
    // The views stay valid after the temporary array is gone, since they point at string literals.
    // A value past the end of its list is std::out_of_range.
    return std::array{names...}.at(static_cast<std::size_t>(value));
}

}  // namespace

std::string_view ToString(PieceColor value) {
    return NameOf(value, "Red", "Black");
}

std::string_view ToString(PieceKind value) {
    return NameOf(value, "Rook", "Horse", "Elephant", "Advisor", "General", "Cannon", "Soldier");
}

std::string_view ToString(PieceEnum value) {
    return NameOf(value, "None", "RedRook", "RedHorse", "RedElephant", "RedAdviser", "RedGeneral",
                  "RedCannon", "RedSoldier", "BlackRook", "BlackHorse", "BlackElephant", "BlackAdviser",
                  "BlackGeneral", "BlackCannon", "BlackSoldier");
}

std::string_view ToString(PlayerType value) {
    return NameOf(value, "Human", "Computer");
}

std::string_view ToString(GameResultEnum value) {
    return NameOf(value, "Loss", "Win", "Draw");
}

std::string_view ToString(EndGameType value) {
    return NameOf(value, "Checkmate", "TimeOver");
}

std::string_view ToString(MoveValidateEnum value) {
    return NameOf(value, "LegalMove", "InvalidMove", "SuicideMove");
}

}  // namespace Sanqo::Core
