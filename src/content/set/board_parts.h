#pragma once

#include <vector>

#include "content/set/chess_set.h"

namespace Content {

// The field, the frame, the lines and the river's characters.
std::vector<ChessSet::Part> MakeBoardParts();

}  // namespace Content
