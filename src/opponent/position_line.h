// The line that tells the engine the game so far.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Sanqo::Engine {

// The engine reads no more moves than this from one line.
inline constexpr std::size_t MAX_LINE_MOVES = 1024;

// The whole game from its start, so that the engine sees every repetition. Of a game too long for one line
// the latest moves are sent, from the position that they began in; no rule looks back further than that.
std::string PositionLine(std::string_view startFullFen, std::span<const std::string> moves);

}  // namespace Sanqo::Engine
