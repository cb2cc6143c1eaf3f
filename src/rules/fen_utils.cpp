/*
 * Cuts a FEN text into fields at its spaces and reads or writes the ones that the game needs.
 * Field does the cutting and hands back a view into the caller's text, which must therefore
 * outlive the view; PositionFEN returns a copy instead.
 */
#include "rules/fen_utils.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "rules/notation_utils.h"

namespace Sanqo::Core {
namespace {

// Fields count from zero: in "<board> b - - 12 30" the clock is field 4, the 12.
constexpr int BOARD_FIELD = 0;
constexpr int ACTIVE_COLOR_FIELD = 1;
constexpr int HALFMOVE_CLOCK_FIELD = 4;

std::string_view Field(std::string_view fen, int index) {
    std::string_view rest = fen;
    for (int skipped = 0; skipped < index; ++skipped) {
        const std::size_t space = rest.find(' ');
        if (space == std::string_view::npos)
            throw std::out_of_range(fmt::format("The FEN \"{}\" has fewer than {} fields", fen, index + 1));
        rest.remove_prefix(space + 1);
    }
    // Without a further space, find gives npos and substr takes all that is left, so the last
    // field needs no special case.
    return rest.substr(0, rest.find(' '));
}

}  // namespace

std::string FENUtils::GameFEN(std::string_view positionFen, PieceColor activeColor, int /*halfMoveClock*/,
                              int /*fullMoveNumber*/) {
    return fmt::format("{0} {1}", positionFen, NotationUtils::ColorChar(activeColor));
}

std::string FENUtils::PositionFEN(std::string_view fullFen) {
    return std::string(Field(fullFen, BOARD_FIELD));
}

PieceColor FENUtils::ActivePieceColor(std::string_view fen) {
    const std::string_view side = ActiveColor(fen);
    return side == "b" || side == "B" ? PieceColor::Black : PieceColor::Red;
}

int FENUtils::HalfmoveClock(std::string_view fen) {
    const std::string_view field = Field(fen, HALFMOVE_CLOCK_FIELD);
    const char* const fieldEnd = field.data() + field.size();
    int clock = 0;
    const auto [numberEnd, error] = std::from_chars(field.data(), fieldEnd, clock);
    // The second test refuses digits followed by something else, such as "12x". An empty field or
    // a number too large for an int is caught by the first.
    if (error != std::errc() || numberEnd != fieldEnd)
        throw std::invalid_argument(fmt::format("The halfmove clock \"{}\" is not a number", field));
    return clock;
}

std::string_view FENUtils::ActiveColor(std::string_view fen) {
    return Field(fen, ACTIVE_COLOR_FIELD);
}

}  // namespace Sanqo::Core
