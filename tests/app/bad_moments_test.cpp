// Undo, help, restart and exit, asked for at the worst moments.
#include <gmock/gmock.h>

#include "app_harness/agreement.h"
#include "app_harness/app_test.h"
#include "content/sounds/sounds.h"
#include "rules/fen_utils.h"
#include "services/ads/ads_manager.h"

namespace {

using namespace Sanqo::Core;
using App::Data::GameData;

constexpr std::string_view UNDO_REFUSED = "GameManager: Undo move currently not available!";

struct BadMoment : Testing::AppTest {
    BadMoment() {
        Choices().goFirstType = GameData::GoFirstType::AlwaysRed;
        Outside().script.loadsFail = true;  // No ad holds a restart up.
    }

    // A move by each side, so that there is something to undo.
    void OpenGame() {
        StartGame();
        Play("i0i1");
        AwaitTurn();
    }

    const Content::Sounds& Clips() const { return runtime->Shared<Content::Sounds>(); }

    bool IsAnyOutlined() const {
        return std::ranges::any_of(Board().PieceComponents(),
                                   [](const auto& piece) { return piece->OutlineHighlight->highlighted; });
    }

    // Every piece at rest, where the model has it.
    std::string Unsettled() const {
        return Testing::ObjectsAgainstModel(Board()) + Testing::BodiesInMidAir(Board());
    }

    void ExpectUntouchedGame() {
        EXPECT_FALSE(IsShown("Thinking"));
        EXPECT_FALSE(IsAnyOutlined());
        EXPECT_TRUE(Manager().CanStartMove());
        EXPECT_EQ(Engine().GetActiveColor(), PieceColor::Red);
        EXPECT_EQ(State().moveNumber, 1);
        EXPECT_EQ(Board().Board().CountPiece(), 32);
        EXPECT_EQ(Disagreement(), "");
    }
};

TEST_F(BadMoment, UndoIsRefusedDuringAMoveAndDuringAHelpMove) {
    OpenGame();
    Play(AnyLegalMove());
    Press("undo");
    EXPECT_EQ(log.Count(UNDO_REFUSED), 1);

    AwaitTurn();
    Press("idea");
    Press("undo");
    EXPECT_EQ(log.Count(UNDO_REFUSED), 2);
    AwaitTurn();
    EXPECT_EQ(State().moveNumber, 4);
    EXPECT_EQ(Disagreement(), "");
}

// The help button stays on offer through an undo (a puzzle's comes back 0.25 s into it), so a press on it is
// kept for the end of the undo. Taps on the board are not.
TEST_F(BadMoment, MovesAreRefusedDuringAnUndoAndHelpIsServedAtItsEnd) {
    for (const GameData::GameMode mode : {GameData::GameMode::Classic, GameData::GameMode::Puzzle}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Choices().gameMode = mode;
        Choices().customFen = FENUtils::DEFAULT_START_POS_FEN;
        StartGame();
        State().helpMoveCount = 2;
        if (mode == GameData::GameMode::Puzzle) {
            Press("idea");  // The undo comes back to here, where the puzzle offers help again.
            AwaitTurn();
        }
        Play(AnyLegalMove());
        AwaitTurn();
        const int moveNumber = State().moveNumber;
        const int stock = State().helpMoveCount;

        Press("undo");
        log.Clear();
        sounds.clear();
        for (int half = 0; half < 2; ++half) {
            Run(0.3f);
            ClickSquare("a0");
            ClickSquare("a1");
            Press("idea");
            Run(0.3f);
        }
        ASSERT_FALSE(Manager().CanStartMove()) << "the undo was over before help was pressed";
        EXPECT_EQ(std::ranges::count(sounds, Clips().hint->name), 0);

        AwaitTurn();
        EXPECT_EQ(log.Count("Touch "), 0);
        EXPECT_EQ(std::ranges::count(sounds, Clips().hint->name), 1);
        EXPECT_EQ(State().helpMoveCount, stock - 1);
        EXPECT_EQ(State().lastMoveNumberUseHelpMove, moveNumber - 1);
        EXPECT_EQ(State().moveNumber, moveNumber);
        EXPECT_EQ(Disagreement(), "");
    }
}

// An undo takes about 1.6 s and the pause popup freezes time 0.75 s after it is asked for, so the undo ends
// under the opening popup when help and pause come late in it, and after the resume when they come early.
// A kept press is taken up only in play, and only a help move on the board is taken from the stock.
TEST_F(BadMoment, HelpKeptThroughAnUndoIsDroppedIfAPopupOpensBeforeTheUndoEnds) {
    struct Moment {
        float helpAt;
        bool endsInPlay;
    };
    for (const auto& [helpAt, endsInPlay] :
         {Moment{0.3f, true}, Moment{0.6f, true}, Moment{1.0f, false}, Moment{1.3f, false}}) {
        SCOPED_TRACE(helpAt);
        OpenGame();
        ASSERT_EQ(State().helpMoveCount, 1);
        Press("undo");
        Run(helpAt);
        sounds.clear();
        log.Clear();
        Press("idea");
        Press("pause");
        ASSERT_FALSE(Manager().CanStartMove()) << "the undo was over before help was pressed";

        Run(3);
        ASSERT_EQ(runtime->clock.timeScale, 0);
        EXPECT_EQ(Manager().CanStartMove(), !endsInPlay);
        EXPECT_EQ(std::ranges::count(sounds, Clips().hint->name), 0);
        EXPECT_FALSE(IsShown("Thinking"));
        EXPECT_EQ(log.Count("go depth"), 0);
        EXPECT_EQ(State().helpMoveCount, 1);

        Press("resume");
        AwaitTurn();
        EXPECT_EQ(std::ranges::count(sounds, Clips().hint->name), endsInPlay ? 1 : 0);
        EXPECT_EQ(State().helpMoveCount, endsInPlay ? 0 : 1);
        EXPECT_EQ(State().moveNumber, endsInPlay ? 2 : 1);
        EXPECT_EQ(Disagreement(), "");
    }
}

// The undo that comes early is frozen half done, and ends in play just before the restart lands.
TEST_F(BadMoment, HelpKeptThroughAnUndoCostsNothingWhenARestartFollows) {
    for (const float helpAt : {0.3f, 0.9f, 1.3f}) {
        SCOPED_TRACE(helpAt);
        OpenGame();
        Press("undo");
        Run(helpAt);
        Press("idea");
        Press("pause");
        Press("restart");
        Press("yes");
        ASSERT_TRUE(RunUntil([this] { return State().gameCount == 2; }));
        AwaitTurn();
        ExpectUntouchedGame();
        EXPECT_EQ(State().helpMoveCount, 1);
    }
}

// A help move found, or on its way, when a restart is confirmed is never played or charged: the restart
// itself lands a moment after the answer, and the pause before it lets time run for a while.
TEST_F(BadMoment, NothingOfAHelpMoveLandsBetweenARestartAndItsAnswer) {
    for (int tenths = 0; tenths <= 12; tenths += 2) {
        const float pauseAt = 0.1f * static_cast<float>(tenths);
        SCOPED_TRACE(fmt::format("paused {:.1f} s after the help press", pauseAt));
        StartGame();
        AwaitTurn();
        Press("idea");
        Run(pauseAt);
        Press("pause");
        Press("restart");
        Run(1);
        const int stock = State().helpMoveCount;
        log.Clear();
        Press("yes");
        ASSERT_TRUE(RunUntil([this] { return State().gameCount == 2; }));
        EXPECT_EQ(log.Count("OnMoveMade"), 0);
        EXPECT_EQ(State().helpMoveCount, stock);
        AwaitTurn();
        ExpectUntouchedGame();
    }
}

TEST_F(BadMoment, HelpIsChargedOnceHoweverOftenItIsPressed) {
    StartGame();
    State().helpMoveCount = 5;
    Manager().OnAdClosedAction();
    Run(0.4f);  // The new game has begun, but its turn loop waits a second before it takes anything up.
    for (int presses = 0; presses < 3; ++presses) Press("idea");
    AwaitTurn();
    EXPECT_EQ(State().helpMoveCount, 4);
    EXPECT_EQ(State().moveNumber, 2);
}

TEST_F(BadMoment, HelpAndUndoClearTheSelectionAndItsOutline) {
    OpenGame();
    for (const char* button : {"undo", "idea"}) {
        ClickSquare("e0");
        ASSERT_TRUE(IsAnyOutlined());
        Press(button);
        EXPECT_FALSE(IsAnyOutlined());
        AwaitTurn();
        log.Clear();
        ClickSquare("e5");
        EXPECT_EQ(log.Count("Move: "), 0) << button;
    }
}

struct RestartAtAnyMoment : BadMoment, testing::WithParamInterface<std::tuple<GameData::GameMode, bool>> {};

// A capture, the computer's waits, its search, the poll and its reply take about four seconds.
TEST_P(RestartAtAnyMoment, LeavesNothingOfTheOldGame) {
    const bool withAd = std::get<bool>(GetParam());
    Choices().gameMode = std::get<GameData::GameMode>(GetParam());
    runtime->application.now = [now = std::chrono::system_clock::now()]() mutable {
        return now += std::chrono::hours(1);
    };
    Outside().script.loadsFail = !withAd;
    TolkAdmob::AdsManager::Initialize();
    Step();
    StartGame();

    for (int tenths = 0; tenths < 40 && !HasFailure(); ++tenths) {
        SCOPED_TRACE(tenths);
        Play("h2h9");
        Run(0.1f * static_cast<float>(tenths));
        Manager().OnRestartGameTriggered();
        EXPECT_EQ(Unsettled(), "");
        ASSERT_EQ(Outside().IsAdShowing(), withAd);
        log.Clear();
        if (withAd) Run(2);
        Outside().CloseAd();
        Run(2.5f);
        EXPECT_EQ(log.Count("OnMoveMade"), 0);
        ExpectUntouchedGame();
    }
}

INSTANTIATE_TEST_SUITE_P(BadMoment, RestartAtAnyMoment,
                         testing::Combine(testing::Values(GameData::GameMode::Classic,
                                                          GameData::GameMode::Dark),
                                          testing::Bool()));

// Whatever Red plays, Black mates at once.
constexpr const char* BLACK_MATES_NEXT = "1r1k5/9/9/9/9/9/8P/9/r8/4K4";

// Restarting or leaving, confirmed by pointer, with an ad to wait for.
struct LeaveAtAnyMoment : BadMoment, testing::WithParamInterface<std::string> {
    LeaveAtAnyMoment() {
        Outside().script.loadsFail = false;
        runtime->application.now = [now = std::chrono::system_clock::now()]() mutable {
            return now += std::chrono::hours(1);  // No cap holds the ad back.
        };
        runtime->scenes.Register("MenuScene", [](Platform::SceneObject&) {});
        TolkAdmob::AdsManager::Initialize();
        Step();
    }

    std::ptrdiff_t PieceSoundsSince(std::size_t heard) const {
        return std::count_if(sounds.begin() + static_cast<std::ptrdiff_t>(heard), sounds.end(),
                             [this](const std::string& name) {
                                 return name == Clips().move->name || name == Clips().slide->name ||
                                        name == Clips().capture->name;
                             });
    }

    std::vector<std::string> EventsSince(std::size_t sent) const {
        const std::vector<std::string> names = EventNames();
        return {names.begin() + static_cast<std::ptrdiff_t>(sent), names.end()};
    }
};

// The pause popup lets time run for 0.75 s, so the answer lands that much later in the game: from the end of
// the player's move, through the engine's answer, the computer's two waits, its search and the poll that
// brings its move, to the mating move in mid-air; or through both halves of an undo. Whatever is in motion at
// the answer is set down at once, where the board has it.
TEST_P(LeaveAtAnyMoment, TheOldGameIsStillAndSilentBehindTheAd) {
    const bool leaving = GetParam() == "exit";
    for (const bool undoing : {false, true}) {
        int inMotion = 0;
        for (int moment = 0; moment < 15; ++moment) {
            const float wait = 0.05f + 0.1f * static_cast<float>(moment);
            SCOPED_TRACE(fmt::format("{:.2f} s after the {}", wait, undoing ? "undo" : "move"));
            if (undoing) {
                StartGameFrom(std::string(FENUtils::DEFAULT_START_POS_FEN));
                Play("h2h9");  // A capture, which the undo brings back from its row.
                AwaitTurn();
                Press("undo");
            } else {
                StartGameFrom(BLACK_MATES_NEXT);
                Play("i3i4");
            }
            Run(wait);
            Press("pause");
            Press(GetParam());
            inMotion += Unsettled().empty() ? 0 : 1;
            Press("yes");
            EXPECT_EQ(Unsettled(), "");
            // Either ends the game at the answer, though its ad comes a moment later.
            const auto adIsUp = [this] { return Outside().IsAdShowing(); };
            const std::string board = Board().BoardPositionFen();
            const std::size_t heard = sounds.size();
            const std::size_t sent = Outside().events.size();
            log.Clear();
            ASSERT_TRUE(RunUntil(adIsUp, 2));
            Run(4);
            EXPECT_EQ(PieceSoundsSince(heard), 0);
            EXPECT_EQ(Board().BoardPositionFen(), board);
            EXPECT_EQ(log.Count("OnMoveMade"), 0);
            EXPECT_EQ(log.Count("UCCI command: go"), 0);
            EXPECT_EQ(EventsSince(sent),
                      leaving ? std::vector<std::string>{"sanqo_quit"} : std::vector<std::string>{});

            Outside().CloseAd();
            Run(2.5f);
            if (leaving) {
                EXPECT_EQ(runtime->scenes.ActiveName(), "MenuScene");
            } else {
                EXPECT_EQ(State().gameCount, 2);
                EXPECT_EQ(Disagreement(), "");
            }
        }
        EXPECT_GE(inMotion, 3) << "too few answers came while a piece was moving";
    }
}

INSTANTIATE_TEST_SUITE_P(BadMoment, LeaveAtAnyMoment, testing::Values("restart", "exit"),
                         [](const auto& button) { return button.param; });

TEST_F(BadMoment, ARestartDropsASelectionAnUndoAndAHelpMoveThatIsPending) {
    const auto restart = [this] {
        Manager().OnRestartGameTriggered();
        Run(0.4f);
    };
    OpenGame();
    Press("undo");
    Run(0.3f);
    Press("idea");  // Kept for the end of the undo, which never comes.
    restart();
    Run(4);
    ExpectUntouchedGame();
    Play("i0i1");
    AwaitTurn();
    Press("undo");
    AwaitTurn();
    ExpectUntouchedGame();
    EXPECT_EQ(State().helpMoveCount, 1);

    Press("idea");
    restart();
    Run(4);
    ExpectUntouchedGame();

    ClickSquare("a0");
    restart();
    Run(1);
    ClickSquare("a1");
    Run(4);
    ExpectUntouchedGame();
}

// At the top strength the computer's reply takes seconds, and so does a help move at the help's strength. A
// restart confirmed meanwhile, at any point of the search, stops it and starts the next game once the engine
// is idle; the stopped search's move is heard by nobody, and the help it was looking for costs nothing.
TEST_F(BadMoment, ARestartConfirmedWhileTheEngineThinksStartsTheNextGame) {
    searchesAreInstant = false;
    struct Moment {
        bool help;
        float thinkingFor;
    };
    for (const auto& [help, thinkingFor] :
         {Moment{false, 0}, Moment{false, 0.5f}, Moment{false, 1.5f}, Moment{true, 0}, Moment{true, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << (help ? "help " : "reply ") << thinkingFor);
        Choices().difficulty = help ? GameData::Difficulties::Easy : GameData::Difficulties::AboveAll;
        Choices().Player1ComputerLevel = GameData::Difficulties::AboveAll;
        StartGame();
        Play("e0e1");  // Out of the book.
        if (help) {
            AwaitTurn();
            Press("idea");
        }
        ASSERT_TRUE(RunUntil([this] { return Engine().IsThinking(); }));
        Run(thinkingFor);
        log.Clear();
        Press("pause");
        Press("restart");
        Press("yes");

        ASSERT_TRUE(RunUntil([this] { return State().gameCount == 2; }));
        EXPECT_FALSE(Engine().IsThinking());
        AwaitTurn();
        ExpectUntouchedGame();
        EXPECT_EQ(State().helpMoveCount, 1);
        EXPECT_EQ(log.Count("bestmove"), 0) << "the search was over before the restart";
    }
}

// At Easy a search lasts less than a frame. A first game finds how long after the move it begins, and how
// long a restart takes to confirm; the others move the answer across that moment, a frame at a time, so that
// some games see the search begin before the answer and the others do not.
TEST_F(BadMoment, ARestartThatLandsAsTheSearchStartsStartsTheNextGame) {
    const auto now = [this] { return runtime->clock.Time(Platform::TimeBase::Unscaled); };
    const auto restart = [this] {
        Press("pause");
        Press("restart");
        Press("yes");
    };
    StartGame();
    Play("e0e1");
    log.Clear();
    double from = now();
    ASSERT_TRUE(RunUntil([this] { return log.Count("go depth") > 0; }));
    const double searchBegins = now() - from;
    AwaitTurn();
    from = now();
    restart();
    const double answerTakes = now() - from;
    ASSERT_TRUE(RunUntil([this] { return State().gameCount == 2; }));

    const int moment = Base::RoundToEven(static_cast<float>(searchBegins - answerTakes) / FRAME);
    int searched = 0;
    const int tries = 20;
    for (int frames = moment - tries / 2; frames < moment + tries / 2; ++frames) {
        SCOPED_TRACE(frames);
        StartGame();
        Play("e0e1");
        Run(static_cast<float>(frames) * FRAME);
        log.Clear();
        restart();
        ASSERT_TRUE(RunUntil([this] { return State().gameCount == 2; }));
        searched += log.Count("go depth") > 0 ? 1 : 0;
        AwaitTurn();
        ExpectUntouchedGame();
    }
    EXPECT_GT(searched, 0) << "every restart came before the search";
    EXPECT_LT(searched, tries) << "every restart came after the search had begun";
}

TEST_F(BadMoment, LeavingTheGameEndsTheSearch) {
    searchesAreInstant = false;
    Choices().difficulty = GameData::Difficulties::AboveAll;
    StartGame();
    Play("e0e1");
    ASSERT_TRUE(RunUntil([this] { return Engine().IsThinking(); }));

    searchesAreInstant = true;
    StartGame("SnowTerrace");
    ExpectUntouchedGame();
    EXPECT_EQ(log.Count("bestmove"), 0);
}

}  // namespace
