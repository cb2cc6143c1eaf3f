// A board's answer to the question whether one move may be played.
#pragma once

#include <glm/ext/vector_int2.hpp>
#include <string>

#include "rules/enums.h"

namespace Sanqo::Core {

struct MoveValidation {
    MoveValidateEnum MoveValidate = MoveValidateEnum::LegalMove;
    std::string Description = "The movement is correct.";
    bool CapturedOpponent = false;
    // On a SuicideMove, the piece that would attack the general. Here x is the row and y the column.
    glm::ivec2 threatPosition{-1, -1};
};

}  // namespace Sanqo::Core
