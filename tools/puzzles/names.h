// The puzzles' Vietnamese names.
#pragma once

#include <string_view>
#include <vector>

#include "puzzles/pattern.h"

namespace Puzzles {

// The pattern's textbook name first, then sayings that suit it. No name serves two patterns.
std::vector<std::string_view> NamesFor(Pattern pattern);

}  // namespace Puzzles
