/*
 * Builds the move rules of each kind from small predicates on the difference between start and
 * end, and answers which rows and columns belong to a side's half or palace. InitializeRules hands
 * out shared lists, in which a move needs to satisfy just one rule, but all the predicates of that
 * rule. Blocked paths and the areas are not part of the rules; pieces and validator test them
 * separately.
 */
#include "rules/movement_rules.h"

#include <cstdlib>
#include <stdexcept>

#include "rules/board_pos.h"

namespace Sanqo::Core {
namespace {

constexpr int HALF_DEPTH = 5;
constexpr int PALACE_DEPTH = 3;
// Columns count from zero, so 3 to 5 are the files d to f.
constexpr int PALACE_FIRST_COLUMN = 3;
constexpr int PALACE_LAST_COLUMN = 5;

// Whether the row is among the `depth` rows nearest to that side's player.
bool InHomeRows(PieceColor color, int row, int depth) {
    // Red's home rows start at 0, Black's end at the last row. With ten rows and a depth of 3, Red
    // has rows 0 to 2 and Black 7 to 9.
    const int first = color == PieceColor::Red ? 0 : BoardPos::ROW_COUNT - depth;
    return row >= first && row < first + depth;
}

// The difference is signed, so a step to the left needs a negative count.
Rule::Predicate Columns(int count) {
    return [count](const Movement& move) { return move.EndX - move.StartX == count; };
}

Rule::Predicate Rows(int count) {
    return [count](const Movement& move) { return move.EndY - move.StartY == count; };
}

Rule Step(int columns, int rows) {
    return Rule({Columns(columns), Rows(rows)});
}

// Two squares, either way, along the diagonal of that slope.
Rule DiagonalLeap(int slope) {
    // With slope 1 both differences have the same sign, with -1 opposite ones. Column 2, row 0 to
    // column 0, row 2 gives -2 and 2, which fits slope -1.
    return Rule({[slope](const Movement& move) {
                     return move.EndY - move.StartY == slope * (move.EndX - move.StartX);
                 },
                 [](const Movement& move) { return std::abs(move.EndX - move.StartX) == 2; }});
}

SharedRules Share(std::vector<Rule> rules) {
    return std::make_shared<const std::vector<Rule>>(std::move(rules));
}

// Every soldier holds the rules of both sides, each behind a test of its own colour.
SharedRules SoldierRules(PieceColor color) {
    std::vector<Rule> rules;
    for (const PieceColor side : {PieceColor::Red, PieceColor::Black}) {
        // Both lambdas capture by value, because the rules outlive this loop and its variables.
        const auto ofSide = [matches = color == side](const Movement&) { return matches; };
        // Tests the start row, so the step that crosses the river is still a forward one. A red
        // soldier from row 3 reaches row 5 in two steps and may go sideways from there.
        const auto acrossRiver = [side](const Movement& move) { return !InOwnHalf(side, move.StartY); };
        rules.push_back(Rule({ofSide, Columns(0), Rows(side == PieceColor::Red ? 1 : -1)}));
        rules.push_back(Rule({ofSide, acrossRiver, Rows(0), Columns(1)}));
        rules.push_back(Rule({ofSide, acrossRiver, Rows(0), Columns(-1)}));
    }
    return Share(std::move(rules));
}

}  // namespace

SharedRules InitializeRules(PieceKind kind, PieceColor color) {
    // An unchanged column or an unchanged row is enough, at any distance. A move that stays on its
    // square fits too; the validator refuses it beforehand.
    static const SharedRules lines = Share({Rule({Columns(0)}), Rule({Rows(0)})});
    static const SharedRules horse = Share({Step(1, 2), Step(-1, 2), Step(-1, -2), Step(1, -2),  //
                                            Step(2, 1), Step(2, -1), Step(-2, 1), Step(-2, -1)});
    static const SharedRules elephant = Share({DiagonalLeap(1), DiagonalLeap(-1)});
    static const SharedRules advisor = Share({Step(1, 1), Step(1, -1), Step(-1, 1), Step(-1, -1)});
    static const SharedRules general = Share({Step(1, 0), Step(0, 1), Step(-1, 0), Step(0, -1)});
    // Soldiers are the one kind with a list for each colour, because their rules depend on
    // direction and river.
    static const SharedRules redSoldier = SoldierRules(PieceColor::Red);
    static const SharedRules blackSoldier = SoldierRules(PieceColor::Black);

    switch (kind) {
        case PieceKind::Rook:
        case PieceKind::Cannon: return lines;
        case PieceKind::Horse: return horse;
        case PieceKind::Elephant: return elephant;
        case PieceKind::Advisor: return advisor;
        case PieceKind::General: return general;
        case PieceKind::Soldier: return color == PieceColor::Red ? redSoldier : blackSoldier;
    }
    // Reached just for a number that is no declared kind, for instance after a cast.
    throw std::out_of_range("No such kind of piece");
}

bool InOwnHalf(PieceColor color, int row) {
    return InHomeRows(color, row, HALF_DEPTH);
}

bool InPalace(PieceColor color, int column, int row) {
    return column >= PALACE_FIRST_COLUMN && column <= PALACE_LAST_COLUMN &&
           InHomeRows(color, row, PALACE_DEPTH);
}

}  // namespace Sanqo::Core
