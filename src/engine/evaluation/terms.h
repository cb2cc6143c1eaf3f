// Everything that the evaluation has a weight for. A term is a small table of weights; all of them lie end to
// end in WEIGHTS, which the tuner writes. Each is counted for both sides, "ours" being the side in question.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/board/types.h"
#include "engine/evaluation/score.h"

namespace Sanqo::Classic {

struct Term {
    std::string_view name;
    int first, rows, columns;
    // For the tuner: neighbours in a row have like weights, and so do those in a column within each run of
    // this many rows. 0 if the weights have nothing to do with each other.
    int smoothRows = 0;

    // The index into WEIGHTS.
    constexpr int operator()(int column = 0) const { return first + column; }
    constexpr int operator()(int row, int column) const { return first + row * columns + column; }
    constexpr int End() const { return first + rows * columns; }
    constexpr Term Next(std::string_view nextName, int nextRows, int nextColumns,
                        int nextSmoothRows = 0) const {
        return {nextName, End(), nextRows, nextColumns, nextSmoothRows};
    }
};

// The board is symmetrical, so a square table covers the files a to e.
inline constexpr int FOLDED_FILES = CENTRE_FILE + 1;
// Soldier, horse, cannon and rook: the kinds that cross the river.
inline constexpr int ATTACKER_KINDS = 4;
// From behind a general to five or more ranks before it.
inline constexpr int PROXIMITY_RANKS = 7;
// A kind of ours, then a kind of theirs.
inline constexpr int SIDED_KINDS = 2 * KIND_COUNT;

constexpr int AttackerIndex(Kind kind) {
    return kind == Soldier ? 0 : kind - Horse + 1;
}

namespace Terms {

// Material.
inline constexpr Term MATERIAL = {"material", 0, 1, KIND_COUNT};
inline constexpr Term PLACEMENT =
    MATERIAL.Next("placement", (KIND_COUNT * RANK_COUNT), FOLDED_FILES, HALF_RANKS);
inline constexpr Term OFFICER_SET = PLACEMENT.Next("horses, by rooks and cannons", 9, 3, 3);
inline constexpr Term SOLDIER_COUNT = OFFICER_SET.Next("soldiers, by our officers", 4, 6, 4);
inline constexpr Term THEIR_GUARDS =
    SOLDIER_COUNT.Next("their elephants, by attacker and their advisers", ATTACKER_KINDS * 3, 3, 3);
inline constexpr Term OUR_GUARDS =
    THEIR_GUARDS.Next("our elephants, by attacker and our advisers", ATTACKER_KINDS * 3, 3, 3);

// Activity.
inline constexpr Term TEMPO = OUR_GUARDS.Next("tempo", 1, 1);
inline constexpr Term ROOK_RANK_MOBILITY = TEMPO.Next("rook's safe moves on its rank", 1, FILE_COUNT, 1);
inline constexpr Term ROOK_FILE_MOBILITY =
    ROOK_RANK_MOBILITY.Next("rook's safe moves on its file", 1, RANK_COUNT, 1);
inline constexpr Term CANNON_RANK_MOBILITY =
    ROOK_FILE_MOBILITY.Next("cannon's safe moves on its rank", 1, FILE_COUNT, 1);
inline constexpr Term CANNON_FILE_MOBILITY =
    CANNON_RANK_MOBILITY.Next("cannon's safe moves on its file", 1, RANK_COUNT, 1);
inline constexpr Term HORSE_MOBILITY =
    CANNON_FILE_MOBILITY.Next("horse's safe moves, at home and across the river", 2, 9, 2);
inline constexpr Term HORSE_ADVANCES = HORSE_MOBILITY.Next("horse's safe moves forward", 1, 5, 1);
inline constexpr Term HORSE_LEG = HORSE_ADVANCES.Next("piece in front of a horse", 1, SIDED_KINDS);
inline constexpr Term ELEPHANT_MOBILITY = HORSE_LEG.Next("squares that the elephants reach", 1, 1);
inline constexpr Term SPACE = ELEPHANT_MOBILITY.Next("squares held across the river", 1, 1);
inline constexpr Term OPEN_SOLDIERS =
    SPACE.Next("unopposed soldiers at home: edge, horse and centre files", 1, 3);
inline constexpr Term FREE_SOLDIERS =
    OPEN_SOLDIERS.Next("soldiers that may safely advance: to the river, over it, beyond", 1, 3);

// How the pieces bear on each other.
inline constexpr Term LINKED = FREE_SOLDIERS.Next("protected by its own kind", 1, KIND_COUNT);
inline constexpr Term LOOSE = LINKED.Next("unprotected", 1, KIND_COUNT);
inline constexpr Term THREAT =
    LOOSE.Next("threat, by turn, protection and attacker, and by victim", 4 * KIND_COUNT, KIND_COUNT);
inline constexpr Term ROOK_X_RAY = THREAT.Next("their officer second in a rook's line", 1, KIND_COUNT);

// The attack on their general.
inline constexpr Term SIEGE = ROOK_X_RAY.Next("attacker across the river, with their general on the d file",
                                              (ATTACKER_KINDS * HALF_RANKS), FILE_COUNT, HALF_RANKS);
inline constexpr Term PROXIMITY =
    SIEGE.Next("attacker, by ranks and by files from their general", (ATTACKER_KINDS * PROXIMITY_RANKS),
               FOLDED_FILES, PROXIMITY_RANKS);
inline constexpr Term HOLLOW_CANNON =
    PROXIMITY.Next("unscreened cannon, on the rank or file, by distance", 2, 5);
inline constexpr Term CANNON_PIN =
    HOLLOW_CANNON.Next("each of a cannon's two screens, on the rank or file", 2, SIDED_KINDS);
inline constexpr Term ROOK_PIN =
    CANNON_PIN.Next("only piece between a rook and their general", 1, SIDED_KINDS);
inline constexpr Term GENERAL_PIN = ROOK_PIN.Next("only piece between the generals", 1, SIDED_KINDS);
inline constexpr Term OPEN_GENERAL = GENERAL_PIN.Next("our general on an open file, centre or side", 1, 2);
inline constexpr Term ESCAPES = OPEN_GENERAL.Next("their general's safe moves", 1, 5, 1);

// The terms from here on add up to the danger that their general is in, which counts by its square: one
// attacker is a nuisance, three together are mate.
inline constexpr Term DANGER_GUARDS = ESCAPES.Next("danger: their elephants, by their advisers", 3, 3, 3);
inline constexpr Term DANGER_FORCE = DANGER_GUARDS.Next("danger: our attackers", 1, ATTACKER_KINDS);
inline constexpr Term DANGER_INVADERS =
    DANGER_FORCE.Next("danger: attacker across the river, by rank", ATTACKER_KINDS, HALF_RANKS, 1);
inline constexpr Term DANGER_DEFENDERS =
    DANGER_INVADERS.Next("danger: their officers near the palace, and rooks at home", 1, 2);
inline constexpr Term DANGER_PALACE =
    DANGER_DEFENDERS.Next("danger: palace squares attacked", 1, ATTACKER_KINDS);
inline constexpr Term DANGER_WEAK = DANGER_PALACE.Next("danger: of those, held by the general at most", 1, 1);
inline constexpr Term DANGER_COVER = DANGER_WEAK.Next("danger: palace squares their officers hold", 1, 1);
inline constexpr Term DANGER_CHECKS =
    DANGER_COVER.Next("danger: checks, unsafe, safe and safe on our turn", 3, ATTACKER_KINDS);
inline constexpr Term DANGER_CANNON =
    DANGER_CHECKS.Next("danger: cannon on the rank or file, by screens", 2, 4);
inline constexpr Term DANGER_ROOK = DANGER_CANNON.Next("danger: rook on the rank or file, by screens", 2, 4);
inline constexpr Term DANGER_GENERAL = DANGER_ROOK.Next("danger: their general's square", 3, 2);
inline constexpr Term DANGER_ESCAPES = DANGER_GENERAL.Next("danger: their general's safe moves", 1, 5, 1);
inline constexpr Term DANGER_FLANK =
    DANGER_ESCAPES.Next("danger: our attackers on a flank, by their defenders", 4, 3, 4);
inline constexpr Term DANGER_CENTRE =
    DANGER_FLANK.Next("danger: their piece in the palace's centre", 1, KIND_COUNT + 1);
inline constexpr Term DANGER_OPEN_GENERAL = DANGER_CENTRE.Next("danger: our general on an open file", 1, 1);

// clang-format off
inline constexpr std::array ALL = {
    MATERIAL, PLACEMENT, OFFICER_SET, SOLDIER_COUNT, THEIR_GUARDS, OUR_GUARDS, TEMPO, ROOK_RANK_MOBILITY,
    ROOK_FILE_MOBILITY, CANNON_RANK_MOBILITY, CANNON_FILE_MOBILITY, HORSE_MOBILITY, HORSE_ADVANCES,
    HORSE_LEG, ELEPHANT_MOBILITY, SPACE, OPEN_SOLDIERS, FREE_SOLDIERS, LINKED, LOOSE, THREAT, ROOK_X_RAY,
    SIEGE, PROXIMITY, HOLLOW_CANNON, CANNON_PIN, ROOK_PIN, GENERAL_PIN, OPEN_GENERAL, ESCAPES,
    DANGER_GUARDS, DANGER_FORCE, DANGER_INVADERS, DANGER_DEFENDERS, DANGER_PALACE, DANGER_WEAK,
    DANGER_COVER, DANGER_CHECKS, DANGER_CANNON, DANGER_ROOK, DANGER_GENERAL, DANGER_ESCAPES, DANGER_FLANK,
    DANGER_CENTRE, DANGER_OPEN_GENERAL,
};
// clang-format on

}  // namespace Terms

inline constexpr int WEIGHT_COUNT = Terms::ALL.back().End();
inline constexpr int FIRST_DANGER_WEIGHT = Terms::DANGER_GUARDS.first;

extern const std::array<Score, WEIGHT_COUNT> WEIGHTS;

constexpr int FoldedFile(Square square) {
    return std::min(FileOf(square), FILE_COUNT - 1 - FileOf(square));
}

constexpr int PlacementIndex(Color color, Kind kind, Square square) {
    return Terms::PLACEMENT(kind * RANK_COUNT + RankOf(SeenBy(color, square)), FoldedFile(square));
}

}  // namespace Sanqo::Classic
