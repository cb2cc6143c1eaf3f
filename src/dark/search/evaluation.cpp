/*
 * Scores a position as one sum over its squares, with Black's pieces counting up and Red's
 * counting down. The scores are built anew for each position, because the worth of a hidden piece
 * depends on which identities its side has yet to show. Open pieces have fixed values, and the
 * bonus tables add the effect of the square.
 */
#include "dark/search/evaluation.h"

#include "dark/search/bonus_tables.h"

namespace Darkchess::ChessEngine {
namespace {

constexpr int HIDDEN_PIECES_PER_SIDE = 15;
constexpr int SOLDIERS_PER_SIDE = 5;
constexpr int OFFICERS_PER_KIND = 2;

// From rook to soldier, in the order of the piece codes.
constexpr std::array OPEN_VALUES{Evaluation::ROOK_VALUE,     Evaluation::HORSE_VALUE,
                                 Evaluation::ELEPHANT_VALUE, Evaluation::ADVISER_VALUE,
                                 Evaluation::GENERAL_VALUE,  Evaluation::CANNON_VALUE,
                                 Evaluation::SOLDIER_VALUE};

// Works on a copy, so the positive table stays usable.
constexpr BonusTable Negated(BonusTable table) {
    for (int& bonus : table) bonus = -bonus;
    return table;
}

}  // namespace

// Indexed by piece code, so the order must match the codes: the empty square, Red from hidden to
// soldier, then Black likewise.
constinit const std::array<BonusTable, CODE_COUNT> PieceScores::BONUS{
    BonusTable{},
    Negated(RedDarkPieceBonus),
    Negated(RedRookBonus),
    Negated(RedHorseBonus),
    Negated(RedElephantBonus),
    Negated(RedAdvisorBonus),
    Negated(RedGeneralBonus),
    Negated(RedCannonBonus),
    Negated(RedSoldierBonus),
    BlackDarkPieceBonus,
    BlackRookBonus,
    BlackHorseBonus,
    BlackElephantBonus,
    BlackAdvisorBonus,
    BlackGeneralBonus,
    BlackCannonBonus,
    BlackSoldierBonus,
};

PieceScores::PieceScores(const Position& pos) {
    material[RedDarkPiece] =
        -Evaluation::DarkPieceAvgValue(pos.rRookCount, pos.rHorseCount, pos.rCannonCount, pos.rElephantCount,
                                       pos.rAdvisorCount, pos.rSoldierCount);
    material[BlackDarkPiece] =
        Evaluation::DarkPieceAvgValue(pos.bRookCount, pos.bHorseCount, pos.bCannonCount, pos.bElephantCount,
                                      pos.bAdvisorCount, pos.bSoldierCount);
    // Relies on each side's open codes running without gaps from rook to soldier.
    for (std::size_t kind = 0; kind < OPEN_VALUES.size(); ++kind) {
        material[RedRook + kind] = -OPEN_VALUES[kind];
        material[BlackRook + kind] = OPEN_VALUES[kind];
    }
}

int Evaluation::Evaluate(const Position& pos) {
    const PieceScores scores(pos);
    int total = 0;
    for (int square = 0; square < SQUARE_COUNT; ++square) total += scores.Of(pos.GetPiece(square), square);
    return total;
}

// Averages the identities not yet accounted for. With one rook and two soldiers out, 12 remain:
// one rook, three soldiers and both of each other officer. Cannon comes before elephant here,
// unlike in the piece codes, and swapped counts would still compile.
int Evaluation::DarkPieceAvgValue(std::uint8_t rook, std::uint8_t horse, std::uint8_t cannon,
                                  std::uint8_t elephant, std::uint8_t adviser, int soldier) {
    const int hidden = HIDDEN_PIECES_PER_SIDE - (rook + horse + cannon + elephant + adviser + soldier);
    // Avoids dividing by zero once every identity is known.
    if (hidden <= 0) return 0;
    const int material =
        (OFFICERS_PER_KIND - rook) * ROOK_VALUE + (OFFICERS_PER_KIND - horse) * HORSE_VALUE +
        (OFFICERS_PER_KIND - cannon) * CANNON_VALUE + (OFFICERS_PER_KIND - elephant) * ELEPHANT_VALUE +
        (OFFICERS_PER_KIND - adviser) * ADVISER_VALUE + (SOLDIERS_PER_SIDE - soldier) * SOLDIER_VALUE;
    return material / hidden;
}

}  // namespace Darkchess::ChessEngine
