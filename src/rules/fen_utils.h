// A full FEN is a board field (see Board), a space and the side to move. Texts from elsewhere may go on with
// more fields, separated by single spaces. Asking for a field that is not there is std::out_of_range.
#pragma once

#include <string>
#include <string_view>

#include "rules/enums.h"

namespace Sanqo::Core {

class FENUtils {
public:
    static constexpr std::string_view DEFAULT_START_POS_FEN =
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR";

    // The counters are not written: the engine counts from the moves that it is given.
    static std::string GameFEN(std::string_view positionFen, PieceColor activeColor, int halfMoveClock = 0,
                               int fullMoveNumber = 1);

    static std::string PositionFEN(std::string_view fullFen);
    // Black for "b" in either case, Red for anything else.
    static PieceColor ActivePieceColor(std::string_view fen);
    // std::invalid_argument when the field is not a decimal number.
    static int HalfmoveClock(std::string_view fen);

private:
    static std::string_view ActiveColor(std::string_view fen);
};

}  // namespace Sanqo::Core
