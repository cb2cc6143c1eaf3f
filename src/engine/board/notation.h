// Boards as FEN and moves as four characters. Reading never fails, whatever the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/board/board.h"

namespace Sanqo::Classic {

inline constexpr std::string_view START_FEN = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
inline constexpr std::size_t MOVE_TEXT_LENGTH = 4;

// Reads the board field and the side to move. Unknown characters are skipped; pieces beyond the edge of the
// board or beyond a side's full set are left out. The board need not be playable.
Board ParseFen(std::string_view fen);
std::string ToFen(const Board& board);

// Reads the first four characters, such as "h2e2". Gives nothing unless both squares are on the board.
std::optional<Move> ParseMove(std::string_view text);
std::string ToText(Move move);

}  // namespace Sanqo::Classic
