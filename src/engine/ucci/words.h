// Reading a command line. Keywords match by prefix, in either case.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/board/types.h"

namespace Sanqo::Classic {

// No more moves than this are read from one line.
inline constexpr std::size_t MAX_LINE_MOVES = 1024;

// Removes the keyword, given in lower case, if the text begins with it.
bool Consume(std::string_view& text, std::string_view keyword);
// What follows the keyword's first occurrence.
std::optional<std::string_view> After(std::string_view text, std::string_view keyword);
// The number that the text begins with, kept within the limits. `min` if there is none.
int ReadNumber(std::string_view text, int min, int max);
// Takes four characters at every fifth place. A move that is off the board is an empty entry.
std::vector<std::optional<Move>> ReadMoves(std::string_view text);

}  // namespace Sanqo::Classic
