// Games of every kind, played through the real scene by pointer to their end.
#include <gmock/gmock.h>

#include "app_harness/app_test.h"
#include "game/data/pref_keys.h"
#include "rules/fen_utils.h"

namespace {

using namespace Sanqo::Core;
using namespace testing;
using App::Data::GameData;

struct WholeGame : Testing::AppTest {
    WholeGame() { Outside().script.loadsFail = true; }  // No ad holds a restart up.

    void AwaitResult() {
        ASSERT_TRUE(RunUntil([this] { return CanPress("restart"); }));
    }

    // Plays `cycle` over and over, a move at a time, until the game is over.
    void Repeat(const std::vector<std::string>& cycle) {
        // Twenty plies make five rounds of a four-move cycle. The turn is tested before Play,
        // which would fail the test on a finished game. If the cap comes first, AwaitResult fails
        // instead.
        for (std::size_t played = 0; played < 20 && Manager().CanStartMove(); ++played) {
            Play(cycle[played % cycle.size()]);
            Run(1);
        }
        AwaitResult();
    }

    std::string Solved() const {
        return runtime->preferences.GetString(App::Data::PrefKeys::puzzle_solved_states);
    }
};

TEST_F(WholeGame, TwoPeoplePlayFromTheOpeningToMate) {
    Choices().Opponent = PlayerType::Human;
    StartGame("BambooGarden");
    // The first cannon takes e6 over the pawn on e3, and the second lands behind it on e4. That
    // one checks e9 over e6, and a piece put on e7 or e8 only becomes a screen for the cannon on
    // e6, so it is mate.
    Play("h2e2 a9a8 e2e6 a8a7 b2b4 i9i8 b4e4");
    AwaitResult();

    EXPECT_EQ(Disagreement(), "");
    EXPECT_EQ(State().gameWinCount, 1);
    EXPECT_EQ(State().moveNumber, 4);
    EXPECT_NEAR(GameCamera().Distance, runtime->Shared<App::Data::CameraData>().MaxDistance, 1e-3);
    EXPECT_THAT(EventNames(), ElementsAre("level_start", "sanqo_start", "sanqo_win"));
    EXPECT_THAT(Outside().events[0].parameters, ElementsAre(Pair("level_name", "BambooGarden")));
}

TEST_F(WholeGame, TheComputerOpensAsRedAndMatesThePlayer) {
    Choices().player1Color = PieceColor::Black;
    Choices().difficulty = GameData::Difficulties::Good;
    // Red mates with a1d1: the rook holds the d file, and on e9 the black general would face the
    // red one down an open file. Nothing is played by pointer, as the computer has the first move.
    StartGameFrom("3k5/9/9/9/9/9/9/9/R8/4K4");
    AwaitResult();
    EXPECT_EQ(State().gameWinCount, 0);
    EXPECT_EQ(EventNames().back(), "sanqo_loss");
}

TEST_F(WholeGame, APuzzleIsSavedOnlyWhenItIsWon) {
    Choices().gameMode = GameData::GameMode::Puzzle;
    Choices().difficulty = GameData::Difficulties::Good;
    Choices().goFirstType = GameData::GoFirstType::AlwaysRed;
    Choices().puzzleIndex = 7;
    Choices().customFen = "3k5/9/R8/9/9/9/9/9/7r1/4K4 w";
    StartGame();
    EXPECT_EQ(Board().PieceComponents().size(), 4);
    Play("a7h7");  // Into the rook's path. What follows is a matter of time.
    // Red has only its general left and shuffles it by its first legal move. Once the game is
    // over, the wait for a turn runs out and ends the loop.
    for (int turn = 0; turn < 20 && RunUntil([this] { return Manager().CanStartMove(); }, 6); ++turn) {
        const std::string general = *Board().Board().GetKingSquare(PieceColor::Red);
        Play(general + Board().Board().LegalMoves(general, PieceColor::Red).at(0));
    }
    EXPECT_EQ(EventNames().back(), "puzzlechess_loss");
    EXPECT_EQ(Solved(), "");

    Press("restart", 10);
    Press("yes");
    Run(3);
    // Mate: d8 lies on the rook's file, e9 faces the red general, and the black rook on h1 cannot
    // reach d8 in one move.
    Play("a7d7");
    AwaitResult();
    EXPECT_EQ(EventNames().back(), "puzzlechess_solved");
    // Reading the list after a relaunch proves that it came from the saves. Index 7 is kept as
    // three digits and a comma.
    Relaunch();
    EXPECT_EQ(Solved(), "007,");
}

TEST_F(WholeGame, StalemateWins) {
    StartGameFrom("3k5/9/R8/9/9/9/9/9/9/4K4");
    // From a8 the rook covers d8 without giving check, and e9 faces the general on e0, so Black
    // has no legal move.
    Play("a7a8");
    AwaitResult();
    EXPECT_EQ(EventNames().back(), "sanqo_win");
}

TEST_F(WholeGame, TakingTheLastAttackerDraws) {
    StartGameFrom("3k5/9/9/9/9/9/9/9/4p4/4K4");
    Play("e0e1");
    AwaitResult();
    EXPECT_THAT(EventNames(), ElementsAre("level_start", "sanqo_start", "sanqo_draw"));
    EXPECT_FALSE(State().isPerpetualMove);
    EXPECT_FALSE(Manager().CanStartMove());
}

TEST_F(WholeGame, PerpetualCheckLoses) {
    Choices().Opponent = PlayerType::Human;
    StartGameFrom("3k5/R8/9/9/9/9/9/9/9/5K3");
    // Each rook move gives check, on a9 along the general's rank and on a8 again after it steps
    // down, so the repetition counts against Red and Black wins.
    Repeat({"a8a9", "d9d8", "a9a8", "d8d9"});
    EXPECT_TRUE(State().isPerpetualMove);
    EXPECT_EQ(log.Count("ON GAME END: Black"), 1);
    EXPECT_THAT(EventNames(), ElementsAre(_, _, "perpetualmove_human", "sanqo_win"));
}

TEST_F(WholeGame, AnIdleRepetitionDraws) {
    Choices().Opponent = PlayerType::Human;
    StartGame();
    Repeat({"h0g2", "h9g7", "g2h0", "g7h9"});
    // This has to stop the test when it fails, because the next check indexes the third event.
    ASSERT_THAT(EventNames(), ElementsAre(_, _, "perpetualmove_human", "sanqo_draw"));
    EXPECT_THAT(Outside().events[2].parameters,
                ElementsAre(Pair("fen", Board().BoardPositionFen()), Pair("perpetual_result", "Draw")));
}

TEST_F(WholeGame, ADarkPieceShowsItsFaceWhenItLandsAndStaysHiddenWhenTaken) {
    Choices().gameMode = GameData::GameMode::Dark;
    StartGame();
    // Both are looked up before the move: afterwards h9 would give the mover, and the victim
    // stands on no square.
    const auto &mover = PieceOn("h2"), &victim = PieceOn("h9");
    Play("h2h9");
    Run(0.9f);
    EXPECT_TRUE(mover.isDark);
    Run(0.4f);
    EXPECT_FALSE(mover.isDark);
    EXPECT_TRUE(victim.isDark);

    AwaitTurn();
    EXPECT_EQ(Disagreement(), "");
    EXPECT_EQ(State().moveNumber, 2);
    EXPECT_FALSE(IsShown("undo"));
}

TEST_F(WholeGame, UndoAndThenHelpAtTheFirstMove) {
    StartGame();
    Play("h2h9");
    AwaitTurn();
    Press("undo");
    AwaitTurn();
    EXPECT_EQ(Manager().GetCurrentGameFen(), std::string(FENUtils::DEFAULT_START_POS_FEN) + " w");
    EXPECT_EQ(Disagreement(), "");

    Press("idea");
    AwaitTurn();
    EXPECT_EQ(Disagreement(), "");
    EXPECT_EQ(State().moveNumber, 2);
    EXPECT_EQ(State().lastMoveNumberUseHelpMove, 1);
}

TEST_F(WholeGame, APuzzleOffersHelpOnItsOwnLineAndUndoOffIt) {
    Choices().gameMode = GameData::GameMode::Puzzle;
    Choices().customFen = FENUtils::DEFAULT_START_POS_FEN;
    StartGame();
    State().helpMoveCount = 1;
    const auto offers = [this] { return std::pair(IsShown("idea"), IsShown("undo")); };

    Press("idea");
    AwaitTurn();
    EXPECT_EQ(offers(), std::pair(true, false));
    // The first legal move has to differ from the one that help would play, or the puzzle would
    // still be on its line.
    Play(AnyLegalMove());
    AwaitTurn();
    EXPECT_EQ(offers(), std::pair(false, true));
    Press("undo");
    AwaitTurn();
    EXPECT_EQ(offers(), std::pair(true, false));
}

TEST_F(WholeGame, TheFirstMoveAlternatesWithinAVisit) {
    Choices().Opponent = PlayerType::Human;
    StartGame();
    Play("h2h9");
    Press("pause");
    Press("restart");
    Press("yes");
    Run(3);
    // A restart within the scene hands the first move to Black, while loading the scene anew, as
    // below, begins with Red and a game count of one.
    EXPECT_EQ(Manager().GetCurrentGameFen(), std::string(FENUtils::DEFAULT_START_POS_FEN) + " b");
    Play("h7e7");
    AwaitTurn();
    EXPECT_EQ(Disagreement(), "");
    EXPECT_EQ(State().moveNumber, 1);

    StartGame();
    EXPECT_EQ(Engine().GetActiveColor(), PieceColor::Red);
    EXPECT_EQ(State().gameCount, 1);
}

}  // namespace
