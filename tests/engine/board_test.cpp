/*
 * Tests the rules of the game: move counts, shortcuts against the plain way, FEN reading and the
 * status returned for a move. That status is a sum of bits, such as 1 for a capture, 2 for check,
 * 4 for a side left without a move, 64 for a draw and 256 for a move that is refused. PlayMove
 * changes the position it is given, so repetitions and quiet plies build up over the moves of a
 * test.
 */
#include "engine/board/repetition.h"
#include "games.h"

namespace Sanqo::Classic {
namespace {

TEST(EngineBoard, CountsTheLegalMovesFromTheStart) {
    Position position(ParseFen(START_FEN));
    int depth = 0;
    for (const std::uint64_t leaves : {44, 1'920, 79'666, 3'290'240, 133'312'995})
        EXPECT_EQ(Perft(position, ++depth), leaves);
}

TEST(EngineBoard, ShortcutsAgreeWithMakingTheMoveAndLooking) {
    ForRandomPositions(30, [](const Position& position) {
        const Board& board = position.GetBoard();
        const Color us = board.SideToMove();
        // Reading the board back from its FEN computes hash and placement score afresh, so a value
        // that drifted while moves were made would show.
        const Board rebuilt = ParseFen(ToFen(board));
        ASSERT_EQ(rebuilt.Hash(), position.Hash());
        ASSERT_EQ(rebuilt.PlacementScore().Opening(), board.PlacementScore().Opening());
        const MoveList sieved = PseudoLegalMoves(board, CheckSieve(position));
        for (const Move move : PseudoLegalMoves(board, ALL_SQUARES)) {
            Board after = board;
            after.Make(move);
            const bool legal = !after.IsInCheck(us);
            // The copied board decides what is true. GivesCheck is held to it only for legal
            // moves. The sieve may leave out a capture that gives check, but not a quiet move that
            // does, and a capture must find its mover among the attackers of the target square.
            ASSERT_TRUE(
                board.IsPseudoLegal(move) && position.IsLegal(move) == legal &&
                board.HashAfter(move) == after.Hash() &&
                (!legal || position.GivesCheck(move) == after.IsInCheck(Opponent(us))) &&
                (!legal || !position.GivesCheck(move) || position.IsCapture(move) || sieved.Contains(move)) &&
                (!position.IsCapture(move) ||
                 board.AttackersOf(move.To(), us, board.Occupied()).Has(move.From())))
                << ToFen(board) << ' ' << ToText(move);
        }
    });
}

// A surplus piece is dropped but its square stays, empty: rrr1kk becomes rr2k4. Of seven soldiers
// five are kept. Pieces beyond the ninth file or the tenth row are ignored, and an unknown or
// absent side is read as Red.
TEST(EngineBoard, ReadsWhatItCanOfAFen) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"4k4/9/9/9/9/9/9/9/9/3K5 b - - 0 1", "4k4/9/9/9/9/9/9/9/9/3K5 b"},
        {"4k?4/9/9/9/9/9/9/9/9/3K x", "4k4/9/9/9/9/9/9/9/9/3K5 w"},
        {"rrr1kk/PPPPPPP", "rr2k4/PPPPP4/9/9/9/9/9/9/9/9 w"},
        {"99r/8nn////////K/R/R", "9/8n/9/9/9/9/9/9/9/K8 w"},
        {"", "9/9/9/9/9/9/9/9/9/9 w"},
    };
    for (const auto& [fen, expected] : cases) EXPECT_EQ(ToFen(ParseFen(fen)), expected);
}

// Bits add up: b1b9 is check and mate, 2 + 4, while e7e8 gives 4 alone, because a side that cannot
// move counts as mated even without check. d0d1 gives 1 + 64, as it takes the last soldier and
// leaves two bare generals.
TEST(EngineReferee, DescribesAMove) {
    const struct {
        std::string_view fen, move;
        int status;
    } cases[] = {
        {START_FEN, "h2e2", 0},
        {START_FEN, "h2h9", 1},
        {START_FEN, "h7e7", 256},
        {START_FEN, "b0d1", 256},
        {START_FEN, "a0a0", 256},
        {"4k4/9/9/9/9/9/9/9/R8/3K5 w", "a1e1", 2},
        {"4k4/R8/9/9/9/9/9/9/1R7/3K5 w", "b1b9", 2 + 4},
        {"3k5/9/4P4/9/9/9/9/9/9/4K4 w", "e7e8", 4},
        {"4k4/9/9/9/9/9/9/9/9/3K4p w", "d0e0", 128},
        {"4k4/9/9/9/4r4/9/9/4N4/9/4K4 w", "e2d4", 128},
        {"4k4/9/9/9/9/9/9/9/3p5/3K5 w", "d0d1", 1 + 64},
        {"4k4/9/9/9/9/9/9/9/4R4/3K5 w", "e1e9", 256},
        {"9/9/9/9/9/9/9/9/4R4/3K5 w", "e1e2", 256},
    };
    for (const auto& [fen, move, status] : cases) {
        Position position(ParseFen(fen));
        EXPECT_EQ(PlayMove(position, ParseMove(move).value()), status) << fen << ' ' << move;
        EXPECT_EQ(ToFen(position.GetBoard()) == fen, status >= Status::REFUSED) << fen << ' ' << move;
    }
}

TEST(EngineReferee, JudgesRepetitions) {
    // Black makes the last move of each cycle.
    constexpr int DRAW = 8, RED_LOSES = 24, BLACK_LOSES = 40;
    // The rook follows the cannon between the a- and b-files: a chase, so Red loses. A rook on i7
    // that guards the cannon makes it a draw, and a guard on e7, pinned against its general, makes
    // it a loss again. DRAW here is the repetition value 8, not Status::DRAW, which the
    // full-history test needs to be above RED_LOSES.
    const struct {
        std::string_view name, fen, cycle;
        int status;
    } cases[] = {
        {"harmless", START_FEN, "b0c2 b9c7 c2b0 c7b9", DRAW},
        {"perpetual check", "4k4/R8/9/9/9/9/9/9/9/3K5 w", "a8a9 e9e8 a9a8 e8e9", RED_LOSES},
        {"perpetual check by the last mover", "5k3/9/9/9/9/9/9/9/9/r3K4 w", "e0e1 a0a1 e1e0 a1a0",
         BLACK_LOSES},
        {"one check, one idle move", "4k4/9/R8/9/9/9/9/9/9/3K5 w", "a7a9 e9e8 a9a7 e8e9", DRAW},
        {"rook chases a loose cannon", "4k4/9/c8/9/9/1R7/9/9/9/3K5 w", "b4a4 a7b7 a4b4 b7a7", RED_LOSES},
        {"the cannon is protected", "4k4/9/c7r/9/9/1R7/9/9/9/3K5 w", "b4a4 a7b7 a4b4 b7a7", DRAW},
        {"its protector is pinned", "4k4/9/c3r4/9/9/1R7/9/9/4R4/3K5 w", "b4a4 a7b7 a4b4 b7a7", RED_LOSES},
        {"the chaser is pinned", "3rk4/9/c8/9/9/9/3R5/9/9/3K5 w", "d3d7 a7a3 d7d3 a3a7", DRAW},
        {"cannon chases a protected rook", "4k4/9/r7r/9/9/9/PP7/1C7/9/3K5 w", "b2a2 a7b7 a2b2 b7a7",
         RED_LOSES},
        {"rook offers an exchange", "4k4/9/r8/9/9/1R7/9/9/9/3K5 w", "b4a4 a7b7 a4b4 b7a7", DRAW},
        {"soldier chases", "4k4/9/c8/1P7/9/9/9/9/9/3K5 w", "b6a6 a7b7 a6b6 b7a7", DRAW},
        {"general chases", "5k3/9/9/9/9/9/9/9/3c5/4K4 w", "e0d0 d1e1 d0e0 e1d1", DRAW},
        {"soldier at home is chased", "4k4/9/9/p8/9/1R7/9/9/9/3K5 w", "b4a4 e9e8 a4b4 e8e9", DRAW},
        {"soldier across the river is chased", "4k4/9/9/1R7/9/p8/9/9/9/3K5 w", "b6a6 a4b4 a6b6 b4a4",
         RED_LOSES},
        {"two pieces chased in turn", "4k4/9/cn7/9/9/1R7/9/9/9/3K5 w", "b4a4 e9e8 a4b4 e8e9", DRAW},
        {"a threat that is merely kept", "4k4/9/c8/9/9/R8/9/9/9/3K5 w", "a4a3 e9e8 a3a4 e8e9", DRAW},
        {"check and chase in turn", "4k4/9/8c/9/9/9/9/9/8R/3K5 w", "i1e1 e9f9 e1i1 f9e9", DRAW},
        {"both sides chase", "4k4/9/c8/9/7r1/1R7/9/8C/9/3K5 w", "b4a4 h5i5 a4b4 i5h5", DRAW},
    };
    for (const auto& [name, fen, cycle, status] : cases) {
        SCOPED_TRACE(name);
        Position position(ParseFen(fen));
        // Three rounds of four plies bring up the first position for the fourth time, and PlayAll
        // demands that no earlier ply ends the game. The check bit is masked because a cycle may
        // end with a check.
        EXPECT_EQ(PlayAll(position, Repeated(cycle, 3)) & ~Status::CHECK, status);
    }
}

TEST(EngineReferee, DrawsAfterAHundredQuietPliesNotCountingChecksAndAnswers) {
    Position position(ParseFen("4k4/9/9/9/9/9/9/9/R8/3K5 w"));
    ASSERT_EQ(PlayAll(position, "a1e1 e9f9 e1a1 f9e9"), 0);
    std::mt19937 random(1);
    // Of the four plies above, the check and its answer do not count, so the count begins at 2.
    // Moves with another status, such as captures and checks, are taken back, so it rises by one
    // for each move kept.
    for (int quiet = 2; quiet < 100;) {
        const MoveList moves = LegalMoves(position);
        const int status = PlayMove(position, moves[static_cast<int>(random() % moves.size())]);
        if (status == 0 || status == Status::DRAW)
            EXPECT_EQ(status == Status::DRAW, ++quiet == 100);
        else
            position.Undo();
    }
}

TEST(EngineReferee, ACheckmateOnTheHundredthPlyIsNoDraw) {
    Position position(ParseFen("4k4/R8/9/9/9/9/9/9/1R7/3K5 b"));
    // Only the count of plies matters here, so the repetitions on the way are played through.
    const std::array cycle = {"e9f9", "b1b2", "f9e9", "b2b1"};
    // These 99 plies end with f9e9, the rook on b2 and Red to move, so b2b9 is the hundredth.
    for (int ply = 0; ply < QUIET_PLY_LIMIT - 1; ++ply) PlayMove(position, ParseMove(cycle[ply % 4]).value());
    ASSERT_EQ(position.Now().quietPlies, QUIET_PLY_LIMIT - 1);
    EXPECT_EQ(PlayMove(position, ParseMove("b2b9").value()), Status::CHECK | Status::MATE);
}

TEST(EngineReferee, TakesNoMoveBeyondAFullHistory) {
    Position position(ParseFen("4k4/R8/9/9/9/9/9/9/9/3K5 w"));
    const std::array cycle = {"a8a9", "e9e8", "a9a8", "e8e9"};
    const auto play = [&](int ply) { return PlayMove(position, ParseMove(cycle[ply % 4]).value()); };
    // The plies of this cycle are checks and answers to them, so the quiet count does not end the
    // game first. The 1023rd move is still played, but as a draw, and the 1024th is refused.
    for (int ply = 0; ply < 1022; ++ply) ASSERT_LT(play(ply), Status::DRAW);
    EXPECT_TRUE(play(1022) & Status::DRAW);
    EXPECT_EQ(play(1023), Status::REFUSED);
}

}  // namespace
}  // namespace Sanqo::Classic
