/*
 * Drives a ChessEngineBehavior against the real engine and checks which events its listener hears.
 * Commands go out at once, but replies reach the Recorder only when the runtime's clock brings on
 * a poll, so a test acts, calls Poll and compares the events it returns. Searches run on a worker
 * in real time: AwaitSearch waits for one to end and ThinkForEver for one to be well under way. A
 * poll passes on just the latest reply, so tests poll between commands whose replies they all want
 * to see.
 */
#include "opponent/chess_engine_behavior.h"

#include <gmock/gmock.h>

#include <thread>

#include "harness/runtime_test.h"
#include "opponent/ucci_commands.h"
#include "rules/board.h"
#include "rules/board_queries.h"
#include "rules/fen_utils.h"

namespace Sanqo::Engine {
namespace {

using Core::PieceColor;
using enum Core::PieceColor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view START = Core::FENUtils::DEFAULT_START_POS_FEN;
// Deep enough for the search to be still running when ThinkForEver looks, as it asserts.
constexpr int ENDLESS_DEPTH = 32;

// Keeps raw replies in lines and turns each callback into a short text in events, so that a test
// can compare whole sequences.
struct Recorder final : Platform::Owner, IChessEngineListener {
    void OnEngineMsgReceived(std::string_view msg) override { lines.emplace_back(msg); }
    void OnNewGame(PieceColor color) override { Note("new game {}", ToString(color)); }
    void OnBestMoveFound(std::string_view move, PieceColor color) override {
        // The move is kept apart because the engine chooses it; the event names just the color and
        // can be compared exactly.
        bestMove = move;
        Note("best move for {}", ToString(color));
    }
    void OnMoveMade(PieceColor next) override { Note("{} to move", ToString(next)); }
    void OnPerpetualMove(PieceColor color, bool loses) override {
        Note("{} {}", ToString(color), loses ? "loses" : "wins");
    }
    void OnMoveDraw(bool repetition) override { Note("drawn by {}", repetition ? "repetition" : "rule"); }
    void OnMoveInCheck() override { Note("in check"); }
    void OnMoveIllegal() override { Note("illegal"); }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        // Throws before anything is recorded. Raw lines do not pass through here, so they are kept
        // even while the listener is broken.
        if (isBroken) throw std::runtime_error("broken listener");
        events.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    std::vector<std::string> lines;
    std::vector<std::string> events;
    std::string bestMove;
    bool isBroken = false;
};

class ClassicOpponent : public Testing::RuntimeTest {
protected:
    ClassicOpponent() {
        engine = &AddEngine();
        engine->StartEngine();
        // Not polled here, so "new game Red" waits for the first poll unless a later reply
        // replaces it.
        engine->NewGame(Red, START, false, true);
    }
    ~ClassicOpponent() override {
        // The components go first, while heard, to which they point, is still alive; members are
        // destroyed after this body.
        runtime->scene.Clear();
        ChessEngineNative::StopEngine();
    }

    // Only adds the component and its listener; the caller must start it.
    ChessEngineBehavior& AddEngine() {
        auto& added = Root().AddChild().Add<ChessEngineBehavior>();
        added.EngineListener = &heard;
        return added;
    }

    // The events of the next poll.
    std::vector<std::string> Poll() {
        // A little more than the interval, so that a poll falls due in spite of rounding. The
        // events are handed over and emptied, so each call returns its own.
        Step(EngineComponent::POLL_SECONDS + 0.01f);
        return std::exchange(heard.events, {});
    }

    std::vector<std::string> Answer(std::string_view move) {
        engine->MakeMove(move);
        return Poll();
    }

    void Play(std::initializer_list<std::string_view> moves) {
        // One poll for each move, because a second reply before the poll would hide the first.
        for (const std::string_view move : moves)
            ASSERT_THAT(Answer(move), ElementsAre(testing::EndsWith(" to move"))) << move;
    }

    // Waits in real time and leaves the clock alone, so a move that was found is heard only after
    // a Poll.
    void AwaitSearch() const {
        while (engine->IsThinking()) std::this_thread::yield();
    }

    // Returns once the worker has got as far as the engine.
    void ThinkForEver() {
        const std::string command = Core::UCCICommands::goDepth(ENDLESS_DEPTH);
        // An earlier call in the same test may have logged the same command, so a rise in the
        // count is awaited and not its mere presence.
        const int before = log.Count(command);
        engine->GoDepth(ENDLESS_DEPTH);
        while (log.Count(command) == before) std::this_thread::yield();
        // Not needed for any outcome; it lets the search find a move that it could wrongly report.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Had the search ended by itself, a test that it can be stopped would prove nothing.
        ASSERT_TRUE(engine->IsThinking());
    }

    Recorder heard;
    Platform::Handle<ChessEngineBehavior> engine;
};

TEST_F(ClassicOpponent, ReportsOnlyTheLatestReplyAndOnlyWhileTimeRuns) {
    runtime->clock.timeScale = 0;
    EXPECT_THAT(Poll(), IsEmpty());
    runtime->clock.timeScale = 1;
    EXPECT_THAT(Poll(), ElementsAre("new game Red"));

    engine->IsReady();
    EXPECT_THAT(Poll(), IsEmpty());
    // The fixture's start had a reply too, but "newgameok" replaced it before the first poll.
    // "readyok" is passed on as a line and makes no event.
    EXPECT_THAT(heard.lines, ElementsAre("newgameok", "readyok"));
}

TEST_F(ClassicOpponent, PlaysBothSidesOfAGameThatTheBoardAccepts) {
    const auto board = Core::Board::NewGameBoard();
    engine->NewGame(Black, START, true, true);
    ASSERT_THAT(Poll(), ElementsAre("new game Black"));
    engine->SetStrength(Red, 1);
    engine->SetStrength(Black, 2);

    for (int ply = 0; ply < 6; ++ply) {
        // Black begins, so even plies are Black's. Six plies give each side three searches, as the
        // counts at the end expect.
        const PieceColor side = ply % 2 ? Red : Black;
        EXPECT_EQ(engine->IsActiveColorComputer(), side == Black);
        engine->Go();
        AwaitSearch();
        ASSERT_THAT(Poll(), ElementsAre(fmt::format("best move for {}", ToString(side))));
        ASSERT_THAT(Testing::AllLegalMoves(*board, side), testing::Contains(heard.bestMove));
        // The move is played on the test's board and sent to the engine, so that both judge the
        // next ply from the same position.
        Testing::Play(*board, heard.bestMove);
        ASSERT_THAT(Answer(heard.bestMove), ElementsAre(fmt::format("{} to move", ToString(Opposite(side)))));
    }
    EXPECT_EQ(log.Count("go depth 1"), 3);
    EXPECT_EQ(log.Count("go depth 2"), 3);
}

TEST_F(ClassicOpponent, StrengthChoosesTheSearch) {
    // Red is mated, so that even a timed search is over at once, and without a reply.
    engine->NewGame(Red, "3k5/9/9/9/9/9/9/9/r8/r3K4", false, true);
    Poll();
    // Drops the commands logged so far, leaving those of the loop.
    log.Clear();
    for (int strength = 0; strength <= 8; ++strength) {
        engine->SetStrength(Red, strength);
        engine->Go();
        AwaitSearch();
    }
    EXPECT_THAT(Poll(), IsEmpty());
    // Nine strengths give seven commands. Strength 0 sends none, since strength 1 is the one that
    // gives depth 1, as the test before shows.
    EXPECT_THAT(log.Infos(), ElementsAre("UCCI command: go depth 1", "UCCI command: go depth 2",
                                         "UCCI command: go depth 3", "UCCI command: go depth 5",
                                         "UCCI command: go time 1000", "UCCI command: go time 2000",
                                         "UCCI command: go time 4000"));
}

// Statuses are sums of bits, and some outrank others: 104 contains the 40 that makes a side lose,
// but also 64, and is a draw. The order of the cases matters, as the color named is the side to
// move. It stays Red until 7 passes the turn, so 40 then speaks of Black, and 0 passes it back.
TEST_F(ClassicOpponent, EachStatusBecomesOneEventAndOnlyAPlainMovePassesTheTurn) {
    const std::pair<int, const char*> cases[] = {
        {128, "in check"},   {256, "illegal"},   {65, "drawn by rule"},       {104, "drawn by rule"},
        {42, "Red loses"},   {24, "Red wins"},   {10, "drawn by repetition"}, {7, "Black to move"},
        {40, "Black loses"}, {0, "Red to move"},
    };
    for (const auto& [status, event] : cases) {
        engine->OnEngineMessage(fmt::format("status {}", status));
        EXPECT_THAT(Poll(), ElementsAre(event)) << status;
    }
}

TEST_F(ClassicOpponent, TheTurnPassesWithoutAListener) {
    engine->EngineListener = nullptr;
    Answer("h2e2");
    // With no listener there are no events to compare, so the turn is read from the component.
    EXPECT_EQ(engine->GetActiveColor(), Black);
}

TEST_F(ClassicOpponent, PollingOutlivesAListenerThatThrows) {
    heard.isBroken = true;
    // The waiting "new game Red" sets off the exception.
    Poll();
    EXPECT_THAT(std::exchange(exceptions, {}), ElementsAre("broken listener"));
    heard.isBroken = false;
    EXPECT_THAT(Answer("h2e2"), ElementsAre("Black to move"));
}

TEST_F(ClassicOpponent, WorksOutTheTurnFromAMoveList) {
    engine->NewGame(Black, START, false, true);
    // The turn follows from who began and how many moves there are: after Black's start one move
    // makes it Red's turn, and two make it Black's again.
    for (const auto& [moves, side] :
         {std::pair("h7e7", Red), std::pair("", Black), std::pair("h7e7 h2e2", Black)}) {
        engine->UpdateActiveColor(moves);
        EXPECT_EQ(engine->GetActiveColor(), side) << moves;
    }
}

TEST_F(ClassicOpponent, UndoingTheFirstPairPutsTheEngineBackAtTheStart) {
    engine->NewGame(Red, "3k5/9/9/9/r8/9/9/9/9/R3K4", false, true);
    Play({"a0b0", "a5c5"});
    engine->UndoMove(Red);
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_EQ(engine->GetActiveColor(), Red);

    // Red's rook went from a0 to b0, so a0d0 can be found only if the engine itself has gone back
    // to the start, not just the component's turn.
    engine->GoDepth(2);
    AwaitSearch();
    Poll();
    EXPECT_EQ(heard.bestMove, "a0d0") << "the mate that Red missed";
}

TEST_F(ClassicOpponent, AMoveRightAfterAnUndoIsStillReported) {
    Play({"h2e2", "h9g7", "h0g2", "i9h9"});
    engine->UndoMove(Red);
    // No poll comes between the undo and the move. The undo took back the last pair, h0g2 and
    // i9h9, so the new move follows h9g7 in the position sent.
    EXPECT_THAT(Answer("b0c2"), ElementsAre("Black to move"));
    EXPECT_EQ(log.Infos().back(), fmt::format("UCCI command: position fen {} w moves h2e2 h9g7 b0c2", START));
}

TEST_F(ClassicOpponent, AnUndoThatIsTooEarlyLosesNoMove) {
    Play({"h2e2"});
    // One move has been played, too few for a pair. The failed undo must leave the list alone, or
    // the reply h9g7 below would not be accepted.
    EXPECT_THROW(engine->UndoMove(Black), std::out_of_range);
    Play({"h9g7"});
}

TEST_F(ClassicOpponent, StoppingEndsThePollingAndStartingAgainResumesIt) {
    engine->StopEngine();
    // Reads "stopok", which ends the polling; the status sent next is therefore not heard.
    Poll();
    engine->OnEngineMessage("status 0");
    EXPECT_THAT(Poll(), IsEmpty());

    engine->StartEngine();
    engine->StopEngine();
    engine->StartEngine();  // Before "stopok" has been read.
    engine->NewGame(Red, START, false, true);
    EXPECT_THAT(Poll(), ElementsAre("new game Red"));
}

TEST_F(ClassicOpponent, WhateverChangesTheEngineEndsASearchAndDropsItsMove) {
    // Stopping comes last, since the other two cases need a running engine.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { engine->NewGame(Red, START, false, true); }, "newgameok"},
        {[&] { engine->MakeMove("h2e2"); }, "status 0"},
        {[&] { engine->StopEngine(); }, "stopok"},
    };
    for (const auto& [action, reply] : cases) {
        ThinkForEver();
        heard.lines.clear();
        action();
        // No waiting here: the search must be over by the time the action returns.
        EXPECT_FALSE(engine->IsThinking());
        Poll();
        // A poll shows one reply, so a move that came in late could still turn up in the second.
        Poll();
        EXPECT_THAT(heard.lines, ElementsAre(reply));
    }
}

TEST_F(ClassicOpponent, ASecondSearchReplacesTheFirst) {
    ThinkForEver();
    engine->GoDepth(0);  // Has no reply of its own to hide the first one's.
    AwaitSearch();
    // "new game Red" may still be waiting from the fixture, so just a best move is ruled out.
    EXPECT_THAT(Poll(), testing::Not(testing::Contains(StartsWith("best move"))));

    engine->GoDepth(1);
    AwaitSearch();
    EXPECT_THAT(Poll(), ElementsAre("best move for Red"));
}

TEST_F(ClassicOpponent, AnInterruptEndsASearchSoonAndWithoutAMove) {
    // Takes the new game's reply out of the way, so that the lines can be expected to stay empty.
    Poll();
    ThinkForEver();
    heard.lines.clear();
    engine->Interrupt();
    // A limit, not a timing: an endless search that was not stopped would hold the test up for ever.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine->IsThinking() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    ASSERT_FALSE(engine->IsThinking());
    Poll();
    EXPECT_THAT(heard.lines, IsEmpty());
}

TEST_F(ClassicOpponent, QuestionsLeaveASearchRunning) {
    ThinkForEver();
    engine->EngineInfo();
    engine->IsReady();
    Poll();
    // The two questions share one poll, which shows just the latest reply.
    EXPECT_THAT(heard.lines, ElementsAre("readyok"));
    EXPECT_TRUE(engine->IsThinking());
}

TEST_F(ClassicOpponent, ASearchNeverReachesTheNextComponent) {
    // Once with the old component destroyed, and once with it still in the scene beside the new
    // one.
    for (const bool destroyFirst : {true, false}) {
        ThinkForEver();
        if (destroyFirst) engine->Object().Destroy();
        Poll();

        engine = &AddEngine();
        engine->StartEngine();
        heard.lines.clear();
        // Polled before the new game, so that a move left over from the old search would show as a
        // line and not be hidden by "newgameok".
        Poll();
        engine->NewGame(Red, START, false, true);
        Poll();
        EXPECT_THAT(heard.lines, ElementsAre("newgameok"));
    }
}

}  // namespace
}  // namespace Sanqo::Engine
