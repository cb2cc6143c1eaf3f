// How the samples log a move that the engine would not simply accept.
#pragma once

#include "base/log.h"

namespace Sanqo::Examples {

inline void WarnOfDraw(bool isPerpetualMove) {
    Base::LogWarning("{}", isPerpetualMove ? "Move draw perpetual!" : "Move draw!");
}

inline void WarnOfMoveInCheck() {
    Base::LogWarning("Move in-check!");
}

inline void WarnOfIllegalMove() {
    Base::LogWarning("Move illegal!");
}

}  // namespace Sanqo::Examples
