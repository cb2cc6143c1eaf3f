/*
 * Checks the text forms of squares, moves, pieces and positions, often by turning a value into
 * text and back. A square is built as row, then column, but written as column letter, then row
 * digit. Malformed input is met in two ways, which the tests keep apart: some of it gives a marker
 * such as UNKNOWN or None, and some of it throws.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "rules/enum_utils.h"
#include "rules/fen_utils.h"
#include "rules/notation_utils.h"
#include "rules/piece_kinds.h"

namespace Sanqo::Core {
namespace {

using enum PieceColor;
using testing::ElementsAre;

TEST(Notation, SquaresAreWrittenAndReadBack) {
    EXPECT_EQ(BoardPos(0, 4).Notation(), "e0");
    EXPECT_EQ(fmt::format("{} {}", BoardPos(9, 8), BoardPos::UNKNOWN), "i9 UNKNOWN BoardPos");
    for (const BoardPos square : ALL_SQUARES) EXPECT_EQ(BoardPos::FromNotation(square.Notation()), square);

    // Case is ignored here, though not by ColumnIndex below, and just one row digit is read, so
    // e10 is e1.
    EXPECT_EQ(BoardPos::FromNotation("E3"), BoardPos(3, 4));
    EXPECT_EQ(BoardPos::FromNotation("e10"), BoardPos(1, 4));
    EXPECT_EQ(BoardPos::FromNotation("j\xB2"), BoardPos::UNKNOWN);
    EXPECT_EQ(NotationUtils::ColumnIndex('E'), -1);

    EXPECT_THROW(BoardPos::FromNotation("e"), std::out_of_range);
    EXPECT_THROW(BoardPos(3, -1).Notation(), std::out_of_range);
    EXPECT_THROW(BoardPos(3, 9).Notation(), std::out_of_range);
}

TEST(Notation, NeighboursAreOneStraightStepApart) {
    std::vector<std::string> neighbours;
    for (const BoardPos square : ALL_SQUARES)
        if (square.IsNeighbor({4, 4})) neighbours.push_back(square.Notation());
    // The order is that of ALL_SQUARES: rows upward, and a to i within a row.
    EXPECT_THAT(neighbours, ElementsAre("e3", "d4", "f4", "e5"));
}

TEST(Notation, MoveStringsIgnoreARevealedLetter) {
    EXPECT_EQ(NotationUtils::MoveString(BoardPos(2, 7), BoardPos(2, 4)), "h2e2");
    EXPECT_THAT(NotationUtils::SplitMoveString("a3a4P"), ElementsAre("a3", "a4"));
    EXPECT_THROW(NotationUtils::SplitMoveString("a3a"), std::out_of_range);
}

TEST(Notation, LettersEnumsAndPiecesAgree) {
    int number = 0;
    // The enum counts from 1 in this order, red's seven upper-case letters and then black's, so R
    // is 1 and r is 8.
    for (const char letter : std::string_view("RNBAKCPrnbakcp")) {
        const PieceEnum pieceEnum = EnumUtils::PieceEnumFromChar(letter);
        ASSERT_EQ(static_cast<int>(pieceEnum), ++number);
        const PiecePtr piece = MakePiece(*EnumUtils::PieceKindFromPieceEnum(pieceEnum),
                                         EnumUtils::PieceColorFromPieceEnum(pieceEnum));
        EXPECT_EQ(NotationUtils::PieceChar(*piece), letter);
        EXPECT_EQ(EnumUtils::PieceEnumFromPiece(piece.get()), pieceEnum);
    }
    for (const char other : {'H', '5', '\0', '\xD2'})
        EXPECT_EQ(EnumUtils::PieceEnumFromChar(other), PieceEnum::None);
    EXPECT_EQ(EnumUtils::PieceEnumFromPiece(nullptr), PieceEnum::None);
    // Letter is upper case even for Black, while PieceChar above tells the colours apart by case.
    EXPECT_EQ(Horse(Black).Letter(), "N");
}

TEST(Fen, FieldsAreTakenByPosition) {
    EXPECT_EQ(FENUtils::GameFEN("4k4/9", Red, 7, 9), "4k4/9 w");
    EXPECT_EQ(FENUtils::GameFEN("4k4/9", Black), "4k4/9 b");
    EXPECT_EQ(FENUtils::PositionFEN("4k4/9 b - - 12 30"), "4k4/9");
    EXPECT_EQ(FENUtils::PositionFEN("4k4/9"), "4k4/9");
    EXPECT_EQ(FENUtils::HalfmoveClock("4k4/9 b - - 12 30"), 12);

    EXPECT_EQ(FENUtils::ActivePieceColor("9 B - -"), Black);
    // Black needs a field of just b or B; the double space leaves an empty field, which counts as
    // Red.
    for (const char* fen : {"9 w", "9 r", "9 black", "9  b"})
        EXPECT_EQ(FENUtils::ActivePieceColor(fen), Red) << fen;
}

TEST(Fen, MissingAndMalformedFieldsAreErrors) {
    EXPECT_THROW(FENUtils::ActivePieceColor("9"), std::out_of_range);
    EXPECT_THROW(FENUtils::HalfmoveClock("9 w - -"), std::out_of_range);
    // The clock is the fifth field. Here it is present but empty, followed by other text or too
    // large, which gives a different error from its being absent.
    for (const char* fen : {"9 w - - ", "9 w - - 1x", "9 w - - 99999999999"})
        EXPECT_THROW(FENUtils::HalfmoveClock(fen), std::invalid_argument) << fen;
    EXPECT_THROW(FENUtils::GameFEN("9", static_cast<PieceColor>(2)), std::out_of_range);
}

}  // namespace
}  // namespace Sanqo::Core
