/*
 * Sets up boards from position fields, plays and takes back moves, and compares the board written
 * out as a field with what is expected. Moves go through Play, which takes them as given, so a
 * test can move either side in any order. The counting test instead walks the legal moves, which
 * checks the move rules, the playing and the copying of a board together.
 */
#include "rules/board.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "rules/board_queries.h"
#include "rules/fen_utils.h"
#include "support/log_capture.h"

namespace Sanqo::Core {
namespace {

using enum PieceColor;
using testing::ElementsAre;
using Testing::Play;

// Counts the move sequences of the given length. Each move is played on a copy, so nothing has to
// be undone, and the last ply is counted without being played. Depth must be at least 1, since
// that is where the recursion stops.
long CountLeaves(const Board& board, PieceColor side, int depth) {
    const std::vector<std::string> moves = Testing::AllLegalMoves(board, side);
    if (depth == 1) return std::ssize(moves);
    long leaves = 0;
    for (const std::string& move : moves) {
        Board next = board;
        Play(next, move);
        leaves += CountLeaves(next, Opposite(side), depth - 1);
    }
    return leaves;
}

TEST(Board, StartsInTheStandardPosition) {
    const Testing::LogCapture log;
    const auto board = Board::NewGameBoard();
    EXPECT_EQ(board->PositionFEN(), FENUtils::DEFAULT_START_POS_FEN);
    EXPECT_EQ(board->CountPiece(), 32);
    EXPECT_EQ(board->GetPiece(1, 7)->ToString(), "Black Cannon");
    EXPECT_EQ(board->GetKingSquare(Red), "e0");
    EXPECT_THAT(log.Infos(), ElementsAre("Board: initDefaultGame"));
}

TEST(Board, MoveCountsFromTheStartAreTheKnownOnes) {
    const auto board = Board::NewGameBoard();
    EXPECT_EQ(CountLeaves(*board, Red, 1), 44);
    EXPECT_EQ(CountLeaves(*board, Red, 2), 1'920);
    EXPECT_EQ(CountLeaves(*board, Red, 3), 79'666);
}

TEST(Board, ReadsABoardFieldLeniently) {
    // An unknown letter passes over one square, digits add up and missing rows are empty: 0R12p is
    // a rook in column 0, then 1 + 2 empty squares, then a soldier in column 4, written R3p4.
    const std::pair<const char*, const char*> cases[] = {
        {"4k4/9/9/9/9/9/9/9/9/4K4", "4k4/9/9/9/9/9/9/9/9/4K4"},
        {"xk/3//0R12p", "1k7/9/9/R3p4/9/9/9/9/9/9"},
        {"k99x/9/9/9/9/9/9/9/9/8K w - - 0 1/9/9", "k8/9/9/9/9/9/9/9/9/8K"},
    };
    for (const auto& [field, written] : cases) {
        const Testing::LogCapture log;
        EXPECT_EQ(Board::OfPosition(field).PositionFEN(), written);
        EXPECT_THAT(log.Infos(), testing::IsEmpty()) << "only a game's board is logged";
        EXPECT_EQ(Board::NewGameBoard(field)->PositionFEN(), written);
        EXPECT_THAT(log.Infos(), ElementsAre("Board: initGameWithFen: " + std::string(field)));
    }
}

TEST(Board, RefusesAFieldThatPutsAPieceOffTheBoard) {
    // Running past the edge is an error just when a piece lands there: the b for Black reads as an
    // elephant beyond the ninth column, while the w in the test above is no piece.
    for (const char* field : {"9r", "//////////K", "4k4/9/9/9/9/9/9/9/9/4K4 b"})
        EXPECT_THROW(Board::NewGameBoard(field), std::out_of_range) << field;
}

TEST(Board, TakesBackAnExchangeAndNoMore) {
    const auto board = Board::NewGameBoard();
    EXPECT_EQ(Play(*board, "h2h9")->ToString(), "Red Cannon");
    EXPECT_FALSE(board->CanUndoMove());
    Play(*board, "i9h9");
    ASSERT_TRUE(board->CanUndoMove());
    EXPECT_EQ(board->CountPiece(), 30);

    const MoveData recapture = board->UndoMove(Black);
    EXPECT_EQ(NotationUtils::MoveString(recapture.From(), recapture.To()), "i9h9");
    EXPECT_EQ(recapture.MovePiece()->ToString(), "Black Rook");
    EXPECT_EQ(recapture.CapturedPiece()->ToString(), "Red Cannon");
    board->UndoMove(Red);
    EXPECT_EQ(board->PositionFEN(), FENUtils::DEFAULT_START_POS_FEN);

    // A take-back needs a move from each side. A leftover Black move would make this true, so the
    // undos must have removed theirs.
    Play(*board, "h2e2");
    EXPECT_FALSE(board->CanUndoMove());
}

TEST(Board, ACallersMistakeChangesNothing) {
    const auto board = Board::NewGameBoard();
    EXPECT_THROW(board->UndoMove(Red), std::out_of_range);
    EXPECT_THROW(Play(*board, "a0j0"), std::out_of_range);
    EXPECT_THROW(Play(*board, "e5e6"), std::invalid_argument);
    EXPECT_THROW(board->CheckLegalMove(9, 0, 0, 0, Red), std::out_of_range);
    EXPECT_EQ(board->PositionFEN(), FENUtils::DEFAULT_START_POS_FEN);

    Play(*board, "a9a8");
    EXPECT_FALSE(board->CanUndoMove()) << "Red's failed move must not have been recorded";
}

}  // namespace
}  // namespace Sanqo::Core
