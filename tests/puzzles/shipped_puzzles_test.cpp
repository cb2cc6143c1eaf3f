/*
 * Puts the puzzles in the JSON file through three tests: their positions are judged by the rules
 * of the game, their mates are proved again by a solver, and the engine plays them out for both
 * sides. Names and positions come from two arrays of equal length. In the played games the rules
 * board decides what is legal and when the game ends, while the engine answers through a callback
 * that fills one shared string.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "base/files.h"
#include "engine/bridge.h"
#include "opponent/ucci_commands.h"
#include "puzzles/puzzle.h"
#include "rules/board.h"
#include "rules/fen_utils.h"

namespace Puzzles {
namespace {

using namespace Darkchess::ChessEngine;
using enum Sanqo::Core::PieceColor;
using Sanqo::Core::FENUtils;
using Sanqo::Core::UCCICommands;

std::vector<std::string> Shipped(const char* array) {
    return nlohmann::json::parse(Base::ReadFile(SANQO_PUZZLE_FILE)).at(array);
}

// Whether a Black piece can ever get to that square.
bool CanStandOn(int code, int square) {
    // Squares are numbered along the rows, nine to a row, from Black's edge: 13 is row 1, column
    // 4, the middle of the palace.
    const int row = IndexRow(square), column = IndexColumn(square);
    switch (code) {
        case BlackAdviser: return std::set{3, 5, 13, 21, 23}.contains(square);
        case BlackElephant: return std::set{2, 6, 18, 22, 26, 38, 42}.contains(square);
        // A soldier moves sideways only after crossing the river. In rows 3 and 4 it is still on
        // the even column where it began, and from row 5 on it may be anywhere.
        case BlackSoldier: return row > 4 || (row > 2 && column % 2 == 0);
        default: return true;
    }
}

void ExpectBlackCouldStandSo(const Position& position) {
    std::map<int, int> counts;
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        const int code = position.GetPiece(square);
        if (!IsBlackCode(code)) continue;
        EXPECT_TRUE(CanStandOn(code, square)) << square;
        // A new count starts at zero and is raised before the comparison, so a second general
        // fails at once.
        EXPECT_LE(++counts[code], code == BlackSoldier ? 5 : code == BlackGeneral ? 1 : 2) << code;
    }
    // The count above only caps the generals, so a position without one has to be caught here.
    EXPECT_NE(position.GeneralPos(Black), Position::INVALID_POS);
}

TEST(ShippedPuzzles, AreDistinctNamedAndCouldOccurInPlay) {
    const auto names = Shipped("puzzleNames"), fens = Shipped("puzzleFens");
    ASSERT_GE(fens.size(), 100u);
    EXPECT_EQ(names.size(), fens.size());
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());

    std::set<std::string> seen;
    for (const std::string& fen : fens) {
        SCOPED_TRACE(fen);
        const Position position = FromFen(fen);
        EXPECT_EQ(ToFen(position), fen);
        // The lesser of the two strings is the key, so a puzzle and its mirror image share it and
        // the second insert fails.
        EXPECT_TRUE(seen.insert(std::min(fen, ToFen(Mirrored(position)))).second);
        EXPECT_TRUE(IsFairFight(position));
        ExpectBlackCouldStandSo(position);
        // With the colours swapped, the same Black rules judge Red's pieces.
        ExpectBlackCouldStandSo(ColorsSwapped(position));
    }
}

// The tool has proved all of this exhaustively, which takes minutes. Here the win is proved again, and a
// shorter one ruled out as far as mate in four.
TEST(ShippedPuzzles, AreForcedMatesFromShortToLong) {
    MateSolver quick(1), exhaustive;
    std::vector<int> lengths;
    for (const std::string& fen : Shipped("puzzleFens")) {
        SCOPED_TRACE(fen);
        const Position position = FromFen(fen);
        const std::optional<Puzzle> puzzle = Appraise(position, quick);
        ASSERT_TRUE(puzzle);
        // A mate in 3 is searched to 2 moves, a mate in 7 to 4.
        EXPECT_FALSE(exhaustive.Wins(position, std::min(puzzle->mateIn - 1, 4)));
        lengths.push_back(puzzle->mateIn);
    }
    ASSERT_TRUE(std::ranges::is_sorted(lengths));
    EXPECT_EQ(lengths.front(), 1);
    // In sorted order this allows at most a third below three moves: with 100 puzzles, index 33 is
    // the 34th shortest.
    EXPECT_GE(lengths[lengths.size() / 3], 3);
    EXPECT_GE(lengths.back(), 5);
}

// Has static storage because the callback lambda captures nothing and could not reach a local.
std::string lastReply;

// The engine's move after thinking for at most that many seconds, less when it sees a mate.
std::string EngineMove(int seconds) {
    ucciCommand(UCCICommands::goTimeSecs(seconds).c_str());
    // Drops the first word, so "bestmove h2e2" gives "h2e2". Without a space, npos + 1 wraps to 0
    // and the whole reply is kept.
    return lastReply.substr(lastReply.find(' ') + 1);
}

TEST(ShippedPuzzles, AreSolvedByTheHelpMoveAgainstThePuzzleOpponent) {
    constexpr int HELP_SECONDS = 4, OPPONENT_SECONDS = 2;
    registerEngineCallback([](const char* reply) { lastReply = reply; });
    startEngine();
    for (const std::string& fen : Shipped("puzzleFens")) {
        SCOPED_TRACE(fen);
        const auto board = Sanqo::Core::Board::NewGameBoard(FENUtils::PositionFEN(fen));
        newGame(fen.c_str(), false, true);
        std::string moves;
        PieceColor color = Red;
        for (int ply = 0; board->HasAnyLegalMove(color); ++ply, color = Opposite(color)) {
            // A mate in 5 takes nine plies. The limit leaves some slack beyond the longest mate
            // and ends a game that goes nowhere.
            ASSERT_LT(ply, 2 * LONGEST_MATE + 4) << moves;
            const std::string move = EngineMove(color == Red ? HELP_SECONDS : OPPONENT_SECONDS);
            const std::string from = move.substr(0, 2), to = move.substr(2);
            ASSERT_THAT(board->LegalMoves(from, color), testing::Contains(to));
            board->MakeMove(from, to);
            moves += (moves.empty() ? "" : " ") + move;
            // The whole game is sent again from its first position, so the engine's next search
            // starts where the board stands.
            ucciCommand(UCCICommands::position(fen, moves).c_str());
        }
        // The loop stops at the side that cannot move. That side has lost, by mate or by
        // stalemate.
        EXPECT_EQ(color, Black) << moves;
    }
    stopEngine();
}

}  // namespace
}  // namespace Puzzles
