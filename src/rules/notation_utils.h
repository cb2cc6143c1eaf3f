// Squares ("h2"), moves ("h2e2"), colours and pieces as text. A move that turns a face-down piece over
// carries that piece's letter as a fifth character ("a3a4P"). A text that is too short, or an index outside
// its table, is std::out_of_range.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/board_pos.h"
#include "rules/enums.h"

namespace Sanqo::Core {

class Piece;

class NotationUtils {
public:
    static constexpr std::string_view COLOR_LETTERS = "wb";       // By PieceColor.
    static constexpr std::string_view PIECE_LETTERS = "rnbakcp";  // By PieceKind.

    static std::string BoardPos(int columnIdx, int rowIdx);

    // These give -1 for a character that names no column or row. Only a square text may be in upper case.
    static int ColumnIndex(std::string_view posNotation);
    static int ColumnIndex(char columnLetter);
    static int RowIndex(std::string_view posNotation);
    static constexpr int RowIndex(int rowNumber) { return rowNumber; }

    // The from-square and the to-square; whatever follows them is ignored.
    static std::array<std::string, 2> SplitMoveString(std::string_view moveStr);
    static std::string MoveString(Core::BoardPos fromBoardPos, Core::BoardPos toBoardPos);
    static std::string MoveString(std::string_view fromSquare, std::string_view toSquare);

    static char ColorChar(PieceColor color);
    // The FEN letter: upper case for Red. A face-down piece gives nothing away and reads as a rook.
    static char PieceChar(const Piece& piece);

private:
    static constexpr std::string_view COLUMN_LETTERS = "abcdefghi";

    static char ColumnLetter(std::string_view posNotation);
    static int RowNumber(std::string_view posNotation);
};

}  // namespace Sanqo::Core
