/*
 * Sets up a board from the table of start squares or from a FEN board field. NewGameBoard picks
 * between the two by whether the text is empty, and logs; OfPosition goes straight to the shared
 * parser. If a piece falls off the board, the exception leaves through the factory and the
 * half-filled board is dropped.
 */
#include "rules/board.h"

#include <algorithm>
#include <stdexcept>

#include "base/log_utils.h"
#include "rules/ascii.h"
#include "rules/enum_utils.h"
#include "rules/piece_kinds.h"
#include "rules/start_squares.h"

namespace Sanqo::Core {
namespace {

using TolkCommon::Utils::LogUtils;

constexpr std::string_view LOG_TAG = "Board";

}  // namespace

std::unique_ptr<Board> Board::NewGameBoard(std::string_view customFen) {
    auto board = std::make_unique<Board>();
    board->initGame(customFen);
    return board;
}

void Board::initGame(std::string_view customFen) {
    if (customFen.empty())
        initGameDefault();
    else
        initGameWithFen(customFen);
}

void Board::initGameDefault() {
    LogUtils::Log(LOG_TAG, "initDefaultGame");
    for (const StartSquare& square : START_SQUARES)
        for (const PieceColor color : {PieceColor::Red, PieceColor::Black})
            placePiece(MakePiece(square.kind, color), square.columnLetter, square.Row(color));
}

Board Board::OfPosition(std::string_view positionFen) {
    Board board;
    board.placePosition(positionFen);
    return board;
}

void Board::initGameWithFen(std::string_view positionFen) {
    LogUtils::Log(LOG_TAG, fmt::format("initGameWithFen: {}", positionFen));
    placePosition(positionFen);
}

void Board::placePosition(std::string_view positionFen) {
    // Both counters stop just off the board, so that no text is long enough to overflow them.
    int row = BOARD_ROW_COUNT - 1;
    int column = 0;
    for (const char c : positionFen) {
        if (c == '/') {
            row = std::max(row - 1, -1);
            column = 0;
        } else {
            // Digits and unknown characters give no piece, and SetPiece then returns before its
            // range check, so empty squares past the edge do no harm. In "4k4" the 4 moves to
            // column 4, the general stands there, and the last 4 ends at 9, just off the board.
            SetPiece(EnumUtils::PieceEnumFromChar(c), column, row);
            column = std::min(column + (Ascii::IsDigit(c) ? c - '0' : 1), BOARD_COLUMN_COUNT);
        }
    }
}

void Board::SetPiece(PieceEnum pieceEnum, int colIdx, int rowIdx) {
    const std::optional<PieceKind> kind = EnumUtils::PieceKindFromPieceEnum(pieceEnum);
    if (!kind) return;
    // Tested here so that the error can name the piece.
    if (!BoardPos(rowIdx, colIdx).IsOnBoard())
        throw std::out_of_range(fmt::format("The FEN puts a {} off the board", ToString(pieceEnum)));
    setPiece(MakePiece(*kind, EnumUtils::PieceColorFromPieceEnum(pieceEnum)), colIdx, rowIdx);
}

}  // namespace Sanqo::Core
