/*
 * Translates between board indices and the short texts for squares, moves, colours and pieces. The
 * public readers of a square go through ColumnLetter and RowNumber, which check the length before
 * touching a character. Letters come from the tables in the header, indexed by the enum's number,
 * so tables and enums must change together.
 */
#include "rules/notation_utils.h"

#include <fmt/core.h>

#include <stdexcept>

#include "rules/ascii.h"
#include "rules/piece.h"

namespace Sanqo::Core {
namespace {

constexpr std::size_t SQUARE_LENGTH = 2;

void RequireLength(std::string_view text, std::size_t length, std::string_view what) {
    if (text.size() < length)
        throw std::out_of_range(fmt::format("\"{}\" is too short for a {}", text, what));
}

}  // namespace

// Column 7, row 2 becomes "h2". The column is checked by the table, and a negative one turns into
// a huge index and throws too; the row is written as it is.
std::string NotationUtils::BoardPos(int columnIdx, int rowIdx) {
    return fmt::format("{0}{1}", COLUMN_LETTERS.at(static_cast<std::size_t>(columnIdx)), rowIdx);
}

int NotationUtils::ColumnIndex(std::string_view posNotation) {
    return ColumnIndex(ColumnLetter(posNotation));
}

// The lookup is case-sensitive; the overload for a whole square lowers the letter first.
int NotationUtils::ColumnIndex(char columnLetter) {
    const std::size_t index = COLUMN_LETTERS.find(columnLetter);
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

int NotationUtils::RowIndex(std::string_view posNotation) {
    return RowNumber(posNotation);
}

std::array<std::string, 2> NotationUtils::SplitMoveString(std::string_view moveStr) {
    RequireLength(moveStr, 2 * SQUARE_LENGTH, "move");
    return {std::string(moveStr.substr(0, SQUARE_LENGTH)),
            std::string(moveStr.substr(SQUARE_LENGTH, SQUARE_LENGTH))};
}

// Within this class BoardPos names the function, so the type needs its Core prefix.
std::string NotationUtils::MoveString(Core::BoardPos fromBoardPos, Core::BoardPos toBoardPos) {
    return MoveString(fromBoardPos.Notation(), toBoardPos.Notation());
}

std::string NotationUtils::MoveString(std::string_view fromSquare, std::string_view toSquare) {
    return std::string(fromSquare).append(toSquare);
}

char NotationUtils::ColorChar(PieceColor color) {
    return COLOR_LETTERS.at(static_cast<std::size_t>(color));
}

char NotationUtils::PieceChar(const Piece& piece) {
    // The fallback covers a piece whose Kind is empty. Its colour still shows in the letter's
    // case.
    const char letter = PIECE_LETTERS[static_cast<std::size_t>(piece.Kind().value_or(PieceKind::Rook))];
    return piece.Color() == PieceColor::Black ? letter : Ascii::ToUpper(letter);
}

char NotationUtils::ColumnLetter(std::string_view posNotation) {
    RequireLength(posNotation, 1, "square");
    return Ascii::ToLower(posNotation[0]);
}

int NotationUtils::RowNumber(std::string_view posNotation) {
    RequireLength(posNotation, SQUARE_LENGTH, "square");
    // One digit is enough for rows 0 to 9, and characters after it are not looked at.
    return Ascii::IsDigit(posNotation[1]) ? posNotation[1] - '0' : -1;
}

}  // namespace Sanqo::Core
