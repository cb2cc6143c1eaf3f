/*
 * Drives the dark engine with its real worker thread and checks what it reports to its listener.
 * The fixture is that listener: new games and moves are noted in sideToMove, and best moves are
 * gathered in bestMoves. A search starts with Go on the worker, and its result arrives on the main
 * thread at a later poll. Think goes through these steps in order, while tests of interrupts and
 * restarts take them one by one.
 */
#include "dark/darkchess_engine_behavior.h"

#include <gmock/gmock.h>

#include <thread>

#include "diagram.h"
#include "harness/runtime_test.h"

namespace Darkchess::ChessEngine {
namespace {

using enum Sanqo::Core::PieceColor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Deep enough, with no time limit, that only an interrupt ends the search.
constexpr int ENDLESS = 30;

class DarkEngine : public Testing::RuntimeTest,
                   public Platform::Owner,
                   public Sanqo::Engine::IChessEngineListener {
protected:
    // The listener must be set before the first game, since NewGame expects to be told who begins.
    // Depth 2 keeps searches short, and a limit of 0 means that no time limit applies.
    DarkEngine() {
        engine.ChessEngineListener = this;
        engine.RedSearchDepth = engine.BlackSearchDepth = 2;
        engine.RedSearchTimeLimit = engine.BlackSearchTimeLimit = 0;
        engine.StartEngine();
        NewGame(Red);
    }

    void NewGame(PieceColor first) {
        engine.NewGame(first, "", true, true);
        // Emptying sideToMove after reading it means that a later call which reports nothing
        // fails, instead of passing on an old value.
        EXPECT_EQ(std::exchange(sideToMove, {}), first);
    }

    // A fifth letter in a move names the piece revealed, upper case for Red and lower case for
    // Black.
    void Play(std::initializer_list<std::string_view> moves) {
        for (const std::string_view move : moves) {
            // Must be read first, as MakeMove changes the active colour.
            const PieceColor next = Opposite(engine.GetActiveColor());
            engine.MakeMove(move);
            EXPECT_EQ(std::exchange(sideToMove, {}), next);
        }
    }

    void WaitForWorker() const {
        while (engine.IsThinking()) std::this_thread::yield();
    }

    // What the next poll reports.
    std::vector<std::string> Poll() {
        // Runs for one polling interval and two frames more, so that a poll falls within it.
        // Taking the list out leaves it empty for the next call.
        Run(Sanqo::Engine::EngineComponent::POLL_SECONDS + 2 * FRAME);
        return std::exchange(bestMoves, {});
    }

    std::vector<std::string> Think() {
        engine.Go();
        // Waiting for the worker before polling keeps the outcome independent of the machine's
        // speed.
        WaitForWorker();
        return Poll();
    }

    // Refers to a component that belongs to its object, so it must not be used once that object is
    // destroyed.
    DarkchessEngineBehavior& engine = Root().AddChild().Add<DarkchessEngineBehavior>();

private:
    void OnNewGame(PieceColor startColor) override { sideToMove = startColor; }
    void OnMoveMade(PieceColor nextColor) override { sideToMove = nextColor; }
    void OnBestMoveFound(std::string_view move, PieceColor color) override {
        EXPECT_EQ(color, engine.GetActiveColor());
        // The answer must be delivered on the thread that built the fixture, not on the worker.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        bestMoves.emplace_back(move);
    }
    // None of the events from here on should occur in these tests, so each one is a failure.
    void OnEngineMsgReceived(std::string_view) override { ADD_FAILURE(); }
    void OnPerpetualMove(PieceColor, bool) override { ADD_FAILURE(); }
    void OnMoveDraw(bool) override { ADD_FAILURE(); }
    void OnMoveInCheck() override { ADD_FAILURE(); }
    void OnMoveIllegal() override { ADD_FAILURE(); }

    std::optional<PieceColor> sideToMove;
    std::vector<std::string> bestMoves;
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(DarkEngine, PushesAtRandomOnRedsFirstMoveAndOnBlacksWhenBlackBegins) {
    EXPECT_THAT(Think(), ElementsAre(MatchesRegex("[acegi]3[acegi]4")));
    Play({"a3a4P"});
    // A count of zero nodes marks a move chosen without a search. Red's first move adds one such
    // line, and Black's reply is searched and adds none. When Black begins, both opening moves add
    // one, which makes three.
    EXPECT_EQ(log.Count("searchedNodes: 0,"), 1);
    EXPECT_EQ(Think().size(), 1u);
    EXPECT_EQ(log.Count("searchedNodes: 0,"), 1);

    NewGame(Black);
    EXPECT_THAT(Think(), ElementsAre(MatchesRegex("[acegi]6[acegi]5")));
    Play({"a6a5p"});
    EXPECT_THAT(Think(), ElementsAre(MatchesRegex("[acegi]3[acegi]4")));
    EXPECT_EQ(log.Count("searchedNodes: 0,"), 3);
}

TEST_F(DarkEngine, SearchesItsFirstMoveWhenAlreadyInCheck) {
    NewGame(Black);
    // The cannon revealed on e5 checks the general on e0 over the hidden piece on e3. A random
    // push might ignore that, so the answer must come from a search.
    Play({"e6e5c"});
    ASSERT_TRUE(engine.Positions().IsChecked(Red));
    EXPECT_FALSE(engine.Positions().IsSuicideMove(MoveOf(Think().at(0))));
}

TEST_F(DarkEngine, SearchesEachSideToItsOwnDepth) {
    engine.BlackSearchDepth = 3;
    const auto expectSearchOfDepth = [&](int depth) {
        // Runs the same search directly on the same position. Comparing the node count as well as
        // the move shows the depth, since two depths can agree on a move.
        const SearchResult expected = Search::GoDepth(engine.Positions(), engine.ActiveColor, depth);
        EXPECT_THAT(Think(), ElementsAre(MoveText(expected.BestMove())));
        EXPECT_EQ(log.Count(fmt::format("searchedNodes: {},", expected.searchedNodes)), 1);
    };
    Play({"a3a4R"});
    expectSearchOfDepth(3);
    Play({"i6i5n"});
    expectSearchOfDepth(2);
}

TEST_F(DarkEngine, TurnsStrengthIntoATimeLimitThatEndsTheSearch) {
    // Strengths 1 to 3 have their own limits; 0 and 7 lie outside that range and get the 8 seconds
    // of the strongest.
    for (const auto& [strength, seconds] : {std::pair{1, 3.f}, {2, 5.f}, {3, 8.f}, {0, 8.f}, {7, 8.f}}) {
        engine.SetStrength(Black, strength);
        EXPECT_EQ(engine.BlackSearchTimeLimit, seconds);
    }
    EXPECT_EQ(engine.RedSearchTimeLimit, 0);

    engine.BlackSearchDepth = ENDLESS;
    engine.BlackSearchTimeLimit = 0.01f;
    Play({"a3a4P"});
    // The time limit cuts the deep search short, yet a move must still come out, unlike after an
    // interrupt.
    EXPECT_EQ(Think().size(), 1u);
}

TEST_F(DarkEngine, LearnsFromRevealsAndUndoesARecapture) {
    Play({"a3a4R", "a6a5c"});
    const Position before = engine.Positions();
    EXPECT_EQ(before.GetPiece(Square("a4")), RedRook);
    EXPECT_EQ(before.bCannonCount, 1);

    Play({"a4a5", "a9a5p"});
    // Red is to move, so this takes back Black's recapture from a9 and then Red's own a4a5.
    engine.UndoMove(Red);
    EXPECT_EQ(engine.Positions().Positions(), before.Positions());
    EXPECT_EQ(engine.GetActiveColor(), Red);

    // There is no column j. The call must throw before it changes anything, which the next line
    // checks.
    EXPECT_THROW(engine.MakeMove("a4j4"), std::out_of_range);
    EXPECT_EQ(engine.Positions().Positions(), before.Positions());
}

TEST_F(DarkEngine, BansTheMoveOfTwoTurnsAgoAndAMoveTakenBack) {
    Play({"a3a4R", "i6i5r", "a4b4", "i5h5", "b4a4", "h5i5"});
    Think();
    // Red has gone a4b4 and b4a4, so the banned move is a4b4, which would repeat the shuffle.
    // Squares count from a9, nine to a row: a4 is 5 * 9 + 0 = 45 and b4 is 46.
    EXPECT_EQ(log.Count("DarkchessEngineBehavior: Ban move: 45-46"), 1);

    NewGame(Red);
    Play({"a3a4R", "a6a5r", "a4a5", "i6i5p"});
    engine.UndoMove(Red);
    engine.RedSearchDepth = 1;
    // Taking the rook on a5 is tempting at depth 1, so any other answer shows that the ban on the
    // undone move works.
    EXPECT_THAT(Think(), ElementsAre(testing::Ne("a4a5")));
}

// A search stopped on request has no move, and says so without an error; one that ends without a move of its
// own accord is an error, also right after an interrupted one.
TEST_F(DarkEngine, ReportsAnInterruptWithNoMoveAndNoError) {
    engine.BlackSearchDepth = ENDLESS;
    Play({"a3a4P"});
    engine.Go();
    EXPECT_TRUE(engine.IsThinking());
    engine.Interrupt();
    WaitForWorker();
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(log.Count("The search was interrupted"), 1);

    engine.BlackSearchDepth = 1;
    engine.Go();
    WaitForWorker();
    // Hands in an empty result after a search has finished normally. The interrupt before it must
    // be forgotten by then, or the two errors would be missing.
    engine.OnSearchFinish({});
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("DarkchessEngineBehavior: Chess engine search result: EMPTY_MOVE!",
                                          "Chess engine search empty move"));
}

TEST_F(DarkEngine, KeepsPollingAfterASearchWithoutAMove) {
    // An empty result must not stop the polling, or the move found by Think below would not
    // arrive.
    engine.OnSearchFinish({});
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_EQ(log.Count("EMPTY_MOVE!"), 1);
    EXPECT_EQ(Think().size(), 1u);
}

TEST_F(DarkEngine, CarriesNothingIntoANewGame) {
    engine.Go();
    // The result of the old game may already be waiting here, and it must be dropped rather than
    // reported in the new one.
    NewGame(Red);
    EXPECT_THAT(Poll(), IsEmpty());

    engine.BlackSearchDepth = ENDLESS;
    Play({"a3a4P"});
    engine.Go();
    NewGame(Red);
    // Checked without waiting: by the time NewGame returns, the endless search has to be over.
    EXPECT_FALSE(engine.IsThinking());
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(engine.Positions(), Position::NewInitStartPos());
}

TEST_F(DarkEngine, ReportsNothingOnceStopped) {
    Play({"a3a4P"});
    engine.Go();
    engine.StopEngine();
    // Even a search that runs to its end after the stop must not be reported.
    WaitForWorker();
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(DarkEngine, TakesItsWorkerWithItWhenDestroyed) {
    engine.BlackSearchDepth = ENDLESS;
    Play({"a3a4P"});
    engine.Go();
    // The search is still running at this point, so destruction has to cope with a busy worker.
    // Poll does not touch the engine, whose reference may no longer be valid.
    engine.Object().Destroy();
    EXPECT_THAT(Poll(), IsEmpty());
}

}  // namespace
}  // namespace Darkchess::ChessEngine
