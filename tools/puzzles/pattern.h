// The classic mating patterns, and which of them a checkmate shows.
#pragma once

#include "puzzles/classic_board.h"

namespace Puzzles {

enum class Pattern {
    CannonBehindHorse,
    DoubleCannons,
    Smothered,       // A cannon mates over one of Black's own pieces, whose fellows shut the general in.
    HeavenAndEarth,  // One cannon on the centre file and one on the back rank.
    IronBolt,        // A cannon pins the centre while a rook or a soldier mates on the back rank.
    TwoSoldiers,
    Soldier,
    TwoHorses,
    StableHorse,  // The horse mates from c8 or g8.
    CornerHorse,  // The horse mates from a corner of the palace.
    AnglerHorse,  // A rook mates, covered by a horse on c7 or g7.
    TigerHorse,   // A rook mates, covered by a horse on c6 or g6.
    DoubleCheck,
    FacingGenerals,  // Red's general takes an open file away.
    TwoRooks,
    RookAndHorse,
    RookAndCannon,
    HorseAndCannon,
    Other,
};

// Black is checkmated in `mate`. A mate that shows several patterns gets the first of the list above.
Pattern PatternOf(const Position& mate);

}  // namespace Puzzles
