/*
 * Holds what all pieces share: the rule list is fetched once, on construction, by kind and colour,
 * and a move is valid in shape when one rule of that list accepts it.
 */
#include "rules/piece.h"

#include <fmt/core.h>

#include "rules/ascii.h"
#include "rules/movement_rules.h"
#include "rules/notation_utils.h"

namespace Sanqo::Core {

Piece::Piece(PieceColor color, PieceKind movesAs)
    : color(color), movesAs(movesAs), rules(InitializeRules(movesAs, color)) {}

// PieceChar returns lower case for Black, so the letter is raised here.
std::string Piece::Letter() const {
    return {Ascii::ToUpper(NotationUtils::PieceChar(*this))};
}

std::string Piece::ToString() const {
    return fmt::format("{0} {1}", Core::ToString(color), ClassName());
}

bool Piece::IsValidMovement(bool withCapture, int startRow, int startColumn, int endRow,
                            int endColumn) const {
    // Rows go to Y and columns to X; swapping them would turn a soldier's forward step into a
    // sideways one.
    const Movement move{.WithCapture = withCapture,
                        .StartX = startColumn,
                        .StartY = startRow,
                        .EndX = endColumn,
                        .EndY = endRow};
    return std::ranges::any_of(*rules, [&](const Rule& rule) { return rule.Validate(move); });
}

}  // namespace Sanqo::Core
