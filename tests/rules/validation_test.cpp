/*
 * Checks what a board answers about moves, check and the end of a game, from tables of positions
 * and expected answers. A verdict carries a result, a reason, whether a piece is taken and, for a
 * move that leaves one's own general attacked, the attacker's square. The tests use both these
 * verdicts and the lists from LegalMoves, so both views of the same rules are covered. Either side
 * can be asked about at any time, since the colour is an argument.
 */
#include <gmock/gmock.h>

#include "rules/board.h"
#include "rules/board_queries.h"
#include "support/log_capture.h"

namespace Sanqo::Core {
namespace {

using enum MoveValidateEnum;
using enum PieceColor;
using Testing::Validate;

// The generals stand on different columns, so they do not face each other and the lists show the
// piece's own reach.
TEST(Validation, EachKindReachesItsSquares) {
    const struct {
        const char* fen;
        const char* from;
        std::vector<std::string> targets;
    } cases[] = {
        // A soldier goes sideways only once it is across the river, and never back.
        {"3k5/9/9/9/9/2P6/9/9/9/4K4", "c4", {"c5"}},
        {"3k5/9/9/9/2P6/9/9/9/9/4K4", "c5", {"b5", "d5", "c6"}},
        {"3k5/9/9/9/2p6/9/9/9/9/4K4", "c5", {"c4"}},
        {"3k5/9/9/9/9/2p6/9/9/9/4K4", "c4", {"c3", "b4", "d4"}},
        // The river, and an eye.
        {"3k5/9/9/9/9/2B6/9/9/9/4K4", "c4", {"a2", "e2"}},
        {"3k5/9/9/1P7/2b6/9/9/9/9/4K4", "c5", {"e7"}},
        // The palace's corners.
        {"3k5/9/9/9/9/9/9/5K3/9/9", "f2", {"f1", "e2"}},
        {"3k5/9/3a5/9/9/9/9/9/9/4K4", "d7", {"e8"}},
        // Two legs are blocked, one by either side; a diagonal neighbour blocks nothing.
        {"3k5/9/9/9/2pp5/1PN6/9/9/9/4K4", "c4", {"b2", "d2", "e3", "e5"}},
        // A cannon takes over exactly one screen, a rook over none.
        {"3k5/9/r8/9/r8/9/P8/9/9/C1n1K4", "a0", {"b0", "a1", "a2", "a5"}},
        {"3k5/9/r8/9/r8/9/P8/9/9/R1n1K4", "a0", {"b0", "c0", "a1", "a2"}},
    };
    for (const auto& test : cases) {
        const auto board = Board::NewGameBoard(test.fen);
        const PieceColor color = board->GetPiece(BoardPos::FromNotation(test.from))->Color();
        // The lists are compared in order, lowest row first and then from a to i. In the cannon
        // case a3 is the screen, so a5 can be taken but a7, behind a second piece, cannot.
        EXPECT_EQ(board->LegalMoves(test.from, color), test.targets) << test.fen;
    }
}

TEST(Validation, ALegalMoveSaysWhetherItCaptures) {
    const auto board = Board::NewGameBoard();
    for (const auto& [move, captures] : {std::pair("h2e2", false), std::pair("h2h9", true)}) {
        const MoveValidation verdict = Validate(*board, move, Red);
        EXPECT_EQ(verdict.MoveValidate, LegalMove);
        EXPECT_EQ(verdict.Description, "The movement is correct.");
        EXPECT_EQ(verdict.CapturedOpponent, captures);
    }
}

TEST(Validation, TheFirstFailedTestGivesTheReason) {
    // Several moves break more than one rule and so pin down the order of the tests: e5e5 names an
    // empty square too, and a0c0 also ends on a red piece, but b0 blocks the path and that is
    // tested first.
    const std::pair<const char*, const char*> cases[] = {
        {"e5j5", "Target position is out of the bounds."},
        {"e5e5", "Current position e5 and target position e5 are equals."},
        {"e5e6", "The piece was not found at position e5"},
        {"e9e0", "The piece selected has wrong color."},
        {"c0c6", "Position c6 is NOT a valid area of Red Elephant"},
        {"b0b2", "The Red Horse at position b0 cannot move to b2"},
        {"b0d1", "Not FREE PATH from b0 to d1 for Red Horse."},
        {"h2h7", "Not FREE PATH from h2 to h7 for Red Cannon."},
        {"a0c0", "Not FREE PATH from a0 to c0 for Red Rook."},
        {"a0b0", "There is already present a Red piece at position b0"},
        {"h2b2", "There is already present a Red piece at position b2"},
    };
    const auto board = Board::NewGameBoard();
    for (const auto& [move, reason] : cases) {
        const MoveValidation verdict = Validate(*board, move, Red);
        EXPECT_EQ(verdict.MoveValidate, InvalidMove) << move;
        EXPECT_EQ(verdict.Description, reason);
        EXPECT_FALSE(verdict.CapturedOpponent) << move;
    }
}

TEST(Validation, ASuicideNamesTheAttacker) {
    // The last case has attackers at e7 and i0, and the one on the lower row is reported.
    const struct {
        const char* what;
        const char* fen;
        const char* move;
        PieceColor color;
        const char* threat;
    } cases[] = {
        {"faces the general", "3k5/9/9/9/9/9/9/9/9/4K4", "e0d0", Red, "d9"},
        {"opens the generals' column", "4k4/4a4/9/9/9/9/9/9/9/4K4", "e8d7", Black, "e0"},
        {"leaves a pin", "3k5/9/4r4/9/9/9/9/4N4/9/4K4", "e2c3", Red, "e7"},
        {"becomes a screen", "3k5/9/4c4/9/9/9/9/R8/9/4K4", "a2e2", Red, "e7"},
        {"frees a horse's leg", "5k3/9/9/9/9/9/9/3n5/3R5/4K4", "d1a1", Red, "d2"},
        {"takes a guarded piece", "3k5/9/9/9/9/9/9/9/3pp4/4K4", "e0e1", Red, "d1"},
        {"ignores two checks", "3k5/9/4r4/9/9/9/9/R8/9/4K3r", "a2a3", Red, "i0"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const MoveValidation verdict = Validate(*Board::NewGameBoard(test.fen), test.move, test.color);
        EXPECT_EQ(verdict.MoveValidate, SuicideMove);
        EXPECT_EQ(verdict.Description,
                  fmt::format("{} King is checked when play this move", ToString(test.color)));
        // threatPosition keeps the row in x and the column in y, so d9 is (9, 3).
        EXPECT_EQ(BoardPos(verdict.threatPosition.x, verdict.threatPosition.y).Notation(), test.threat);
    }
}

TEST(Validation, TellsCheckMateAndStalemateApart) {
    // The second position adds an elephant to the first, and with two screens the cannon no longer
    // gives check. In the last one the general is not attacked but has no square to go to: d0
    // faces the general on d9, and the rook on f1 covers e1 and f0.
    const struct {
        const char* fen;
        bool checked;
        bool canMove;
    } cases[] = {
        {"3k5/9/4c4/9/9/9/4P4/9/9/4K4", true, true},
        {"3k5/9/4c4/9/9/9/4P4/4B4/9/4K4", false, true},
        {"3k5/9/9/9/9/9/9/9/r8/r3K4", true, false},
        {"3k5/9/9/9/9/9/9/9/5r3/4K4", false, false},
    };
    for (const auto& test : cases) {
        const auto board = Board::NewGameBoard(test.fen);
        EXPECT_EQ(board->IsKingChecked(Red), test.checked) << test.fen;
        EXPECT_EQ(board->HasAnyLegalMove(Red), test.canMove) << test.fen;
    }
}

TEST(Validation, AMissingGeneralIsLoggedAndNeverInCheck) {
    const Testing::LogCapture log;
    const auto board = Board::NewGameBoard("4k4/9/9/9/9/9/9/9/9/R8");
    EXPECT_EQ(board->GetKingSquare(Red), std::nullopt);
    EXPECT_FALSE(board->IsKingChecked(Red));
    EXPECT_EQ(Validate(*board, "e9e8", Black).MoveValidate, LegalMove);
    EXPECT_EQ(Validate(*board, "a0a1", Red).MoveValidate, LegalMove);
    // One entry is expected for the whole run of calls, not one for each.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("ERROR: No king square found!"));
}

}  // namespace
}  // namespace Sanqo::Core
