// How deep the dark engine looks at each strength. Its searches end long before their time limits, so depth
// alone sets one opponent apart from the next. docs/engine.md has the matches behind these numbers.
#pragma once

namespace Darkchess {

// The value for RedSearchDepth or BlackSearchDepth, given the strength that SetStrength gets for that colour.
constexpr int SearchDepthForStrength(int strength) {
    if (strength <= 1) return 2;  // Easy: sees a piece that hangs, but no fork and no mate.
    if (strength == 2) return 4;  // Normal.
    if (strength == 3) return 6;  // Good, the top of the dark game's menu.
    return 7;                     // The help move.
}

}  // namespace Darkchess
