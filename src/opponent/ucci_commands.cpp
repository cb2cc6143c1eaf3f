/*
 * Formats the engine's command lines as plain text, without sending them or checking their values.
 */
#include "opponent/ucci_commands.h"

#include <fmt/format.h>

#include <cstdint>

namespace Sanqo::Core {
namespace {

// In 64 bits, so that goTimeSecs multiplies in 64 bits too: 3,000,000 seconds make 3,000,000,000,
// too much for a 32-bit int.
constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

}  // namespace

std::string UCCICommands::position(std::string_view fen, std::string_view moves) {
    return fmt::format("position fen {} moves {}", fen, moves);
}

std::string UCCICommands::ToMovesString(std::span<const std::string> listMove) {
    // No moves give an empty string, and the position line then ends after "moves ".
    return fmt::format("{}", fmt::join(listMove, " "));
}

std::string UCCICommands::goDepth(int depth) {
    return fmt::format("go depth {0}", depth);
}

std::string UCCICommands::goTimeSecs(int remainingTimeSecs) {
    return fmt::format("go time {0}", remainingTimeSecs * MILLISECONDS_PER_SECOND);
}

std::string UCCICommands::SkillLevel(int level) {
    return fmt::format("setoption name Skill Level value {0}", level);
}

std::string UCCICommands::go(float moveTimeSec) {
    // The product is a float, so a fraction can reach the line: 0.0625 gives 62.5.
    return fmt::format("go movetime {0}", moveTimeSec * MILLISECONDS_PER_SECOND);
}

std::string UCCICommands::go(int whiteTime, int blackTime) {
    return fmt::format("go wtime {0} btime {1}", whiteTime, blackTime);
}

}  // namespace Sanqo::Core
