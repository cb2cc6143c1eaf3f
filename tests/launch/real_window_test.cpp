// The real executable in a real window: the game from its home screen, the three samples, and a second copy's
// box.
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <tuple>

#include "app_harness/app_test.h"
#include "base/files.h"
#include "board/flat_board.h"
#include "content/ui/theme.h"
#include "desktop.h"
#include "menu/menu_widgets.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/stores.h"
#include "support/unread_pipe.h"

namespace {

using Content::Ui::CINNABAR;
using Testing::Eventually;

// The app also runs in this process, but only to tell where things are on the screen.
class RealWindow : public Testing::AppTest {
protected:
    static constexpr glm::ivec2 SIZE{800, 450};

    RealWindow() { runtime->screen.size = SIZE; }

    // By default on the face of a button or a disc, clear of what is drawn in its middle.
    static glm::vec2 FaceOf(Platform::SceneObject& object, float fromLeft = 0.15f) {
        const Base::Rect bounds = RectOf(object).placement.Bounds();
        return glm::mix(bounds.min, bounds.max, glm::vec2(fromLeft, 0.5f));
    }

    glm::vec2 Rehearse(std::string_view button) {
        Run(3);
        const glm::vec2 face = FaceOf(*Root().FindNamed(button));
        Press(button);
        return face;
    }

    // Goes from the home screen into a game against the computer in this process, to learn the way: for each
    // step, where a panel shows that it has come in, and where to click then.
    void RehearseTheWayToAGame() {
        LoadScene("MenuScene");
        const glm::vec2 play = Rehearse("home_play");
        const glm::vec2 proceed = Rehearse("continue");
        Run(1);
        const glm::vec2 tick =
            FaceOf(Root().FindInChildren<App::Components::GalleryItem>()->ActiveIcon->Object());
        const glm::vec2 start = Rehearse("start");
        ASSERT_TRUE(RunUntil([this] { return IsInGame(); }));
        Run(3);
        wayToAGame = {{play, play}, {proceed, proceed}, {tick, start}};
        pauseBar = FaceOf(*Root().FindNamed("pause")->FindNamed("Icon"), 0.35f);
    }

    // Goes that way in the real window, where the game has just started. `logged` tells what the game has
    // logged by then.
    void FollowTheWayToAGame(const std::function<std::string()>& logged) {
        // A panel has come in when its cinnabar is at full strength.
        for (const auto& step : wayToAGame) {
            ASSERT_TRUE(Eventually([&] { return desktop.Shows(CINNABAR, step.first); })) << logged();
            desktop.Click(step.second);
        }
        ASSERT_TRUE(Eventually([&] { return desktop.Shows(Content::Ui::PARCHMENT, pauseBar); })) << logged();
    }

    // Plays h2e2 in the game that the real window shows, and waits for the computer's answer.
    void PlayAMoveInTheRealWindow(const std::function<std::string()>& logged) {
        const auto logs = [&](std::string_view text) { return logged().find(text) != std::string::npos; };
        // The board takes taps only once the turn loop has begun, which no pixel shows, so the move is made
        // again until it is taken. Once it is under way, taps are not taken until the computer has answered.
        ASSERT_TRUE(Eventually([&] {
            desktop.Click(ScreenPoint("h2"));
            desktop.Click(ScreenPoint("e2"));
            return logs("Move: h2e2");
        })) << logged();
        EXPECT_TRUE(Eventually([&] { return logs("OnMoveMade: Black"); })) << logged();
    }

    std::vector<std::pair<glm::vec2, glm::vec2>> wayToAGame;
    glm::vec2 pauseBar{};

    Testing::TempFolder home;
    Testing::Desktop desktop{home.Path(), SIZE};
};

TEST_F(RealWindow, AGameIsReachedByMouseAndTheComputerAnswers) {
    ASSERT_NO_FATAL_FAILURE(RehearseTheWayToAGame());
    const Testing::Process game = desktop.StartGame();
    const auto logged = [&] { return game.Output(); };
    ASSERT_NO_FATAL_FAILURE(FollowTheWayToAGame(logged));
    PlayAMoveInTheRealWindow(logged);
}

// Standard error is a pipe that is full and that nobody reads, as a pager that is not scrolled leaves it: no
// line waits for it. The game starts, draws and plays, and ends at SIGTERM with its end save, as ever; the
// pipe's description, which the shell would share, still waits. The log's lock, which the test holds until
// the game is drawn, gives an error line at the start. Without SANQO_VERBOSE, the lines for standard error
// are only such errors, and the lock is held again from just before the end, for one under SIGTERM.
TEST_F(RealWindow, AFullStandardErrorThatNobodyReadsHoldsNothingUp) {
    using namespace std::chrono_literals;
    ASSERT_NO_FATAL_FAILURE(RehearseTheWayToAGame());
    for (const std::string environment : {"SANQO_VERBOSE=1", "-u SANQO_VERBOSE"}) {
        const bool verbose = environment == "SANQO_VERBOSE=1";
        std::filesystem::remove_all(home.Path() / "sanqo");
        const Base::Folder data(home.Path() / "sanqo");
        const auto logged = [&] { return Base::ReadFile(data.Path() / "sanqo.log"); };
        std::optional<Base::File> log(std::in_place, data, "sanqo.log", O_RDWR | O_CREAT);
        ASSERT_TRUE(log->TryLock());
        const Testing::UnreadPipe standardError;
        Testing::Process game =
            desktop.StartGame({}, Testing::Desktop::Session::Shared, environment, standardError.WriteEnd());
        ASSERT_NO_FATAL_FAILURE(FollowTheWayToAGame(logged)) << environment;
        log.reset();
        ASSERT_NO_FATAL_FAILURE(PlayAMoveInTheRealWindow(logged)) << environment;

        if (!verbose) {
            log.emplace(data, "sanqo.log", O_RDONLY);
            ASSERT_TRUE(Eventually([&] { return log->TryLock(); })) << environment;
        }
        ASSERT_EQ(::kill(game.Id(), SIGTERM), 0);
        EXPECT_EQ(game.Wait(10s), W_EXITCODE(0, 0)) << environment;
        log.reset();
        EXPECT_EQ(Platform::Preferences(data, "preferences.json").GetInt("appOpenCount"), 1) << environment;
        // The run has gone through its shutdown, and so through its end save.
        if (verbose) {
            EXPECT_THAT(logged(), testing::HasSubstr("destroyRewardedAd rewarded_game completed"));
        }
        EXPECT_EQ(game.Output(), "") << environment;
        EXPECT_TRUE(standardError.Waits()) << environment;
        EXPECT_EQ(standardError.Drain(), standardError.Filler()) << environment;
    }
}

TEST_F(RealWindow, AWindowThatWouldNotFitTheDisplayIsFittedIntoIt) {
    // Centred, and as tall as the display.
    constexpr glm::ivec2 FITTED{450, 450};
    runtime->screen.size = FITTED;
    LoadScene("MenuScene");
    Run(3);
    const glm::vec2 play = FaceOf(*Root().FindNamed("home_play")) + glm::vec2((SIZE.x - FITTED.x) / 2, 0);

    const Testing::Process game = desktop.StartGame("--size 1600x1600");
    EXPECT_TRUE(Eventually([&] { return desktop.Shows(CINNABAR, play); })) << game.Output();
    EXPECT_TRUE(game.Logs("The window is 450x450, as 1600x1600 does not fit the display's usable 800x450."))
        << game.Output();
}

TEST_F(RealWindow, TheSamplesRunAndAnswer) {
    for (const std::string scene : {"SampleGame", "DarkSampleGame"}) {
        LoadScene(scene);
        const auto& board = *Root().FindInChildren<Sanqo::Components::FlatBoard>();
        const auto pointOf = [&](Sanqo::Core::BoardPos square) {
            return Platform::Camera::Main()->WorldToScreenPoint(board.GetPiecePosition(square));
        };
        const Testing::Process game = desktop.StartGame("--scene " + scene);
        // Clicks are lost until the window is up and the engine has taken the game.
        ASSERT_TRUE(Eventually([&] {
            desktop.Click(pointOf({3, 0}));
            desktop.Click(pointOf({4, 0}));
            return game.Logs("Next color: Red");
        })) << game.Output();
    }

    LoadScene("EngineDemo");
    const glm::vec2 start = Rehearse("demo_start");
    const Testing::Process panel = desktop.StartGame("--scene EngineDemo");
    EXPECT_TRUE(Eventually([&] {
        desktop.Click(start);
        return panel.Logs("StartEngine");
    })) << panel.Output();
}

// Started with its standard streams closed, as some launchers start programs, the game lends none of their
// numbers to what it opens, the display's connection above all. Another program holds the log's lock, so that
// the run has a line for standard error, which goes nowhere, and ends as ever.
TEST(ClosedStandardStreams, TakeTheLinesMeantForThemAndTheRunEndsAsEver) {
    using namespace std::chrono_literals;
    const Testing::TempFolder home;
    const Testing::Desktop desktop(home.Path(), {640, 480});
    const Base::Folder data(home.Path() / "sanqo");
    const Base::File log(data, "sanqo.log", O_RDWR | O_CREAT);
    log.WriteAll("earlier\n");
    ASSERT_TRUE(log.TryLock());
    int runs = 0;
    for (const char* closed : {">&- 2>&-", "<&- >&- 2>&-"}) {
        ++runs;
        Testing::Process game = desktop.StartGame(closed);
        const auto opened = [&] {
            return Platform::Preferences(data, "preferences.json").GetInt("appOpenCount") == runs;
        };
        ASSERT_TRUE(Eventually(opened)) << closed;
        ASSERT_EQ(::kill(game.Id(), SIGTERM), 0);
        EXPECT_EQ(game.Wait(10s), W_EXITCODE(0, 0)) << closed;
        EXPECT_TRUE(opened()) << closed;
        EXPECT_EQ(Platform::Preferences(data, "preferences.json").GetString("consent_answer"), "declined");
        EXPECT_EQ(game.Output(), "") << closed;
    }
    EXPECT_EQ(Base::ReadFile(data.Path() / "sanqo.log"), "earlier\n");
}

std::string InUseLine(const std::filesystem::path& folder) {
    return fmt::format("error: another copy of the game is running on the data folder {}\n", folder.string());
}

// Another copy holds the data folder, and this one says so in a box of the window system's own. Each way of
// closing it ends the game, the box and every process of the game's session, at once: a game that stays is
// not waited on for long. The window library shows the box from a process of its own, below the child that
// the game waits on.
TEST(SecondCopy, ItsBoxEndsWithItAtEachEndSignalToItOrItsGroupAtAKillOfItOrOfItsChildAndAtOk) {
    using namespace std::chrono_literals;
    const Testing::TempFolder home;
    const Testing::Desktop desktop(home.Path(), {640, 480});
    const Platform::FolderLock held(Base::Folder(home.Path() / "sanqo"));
    ASSERT_TRUE(held.IsHeld());
    using Close = std::function<void(const Testing::Process& game, const std::string& box)>;
    std::vector<std::tuple<std::string, Close, int>> closings{
        {"OK", [&](const Testing::Process&, const std::string& box) { desktop.PressKey(box, "Return"); },
         W_EXITCODE(EXIT_FAILURE, 0)},
    };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        for (const bool toItsGroup : {false, true}) {
            closings.emplace_back(
                fmt::format("{} to the {}", sigabbrev_np(signal), toItsGroup ? "group" : "process"),
                [=](const Testing::Process& game, const std::string&) {
                    ASSERT_EQ(::kill(toItsGroup ? -game.Id() : game.Id(), signal), 0);
                },
                W_EXITCODE(0, signal));
        }
    }
    closings.emplace_back(
        "SIGKILL to the child that shows the box",
        [](const Testing::Process& game, const std::string&) {
            const std::vector<pid_t> children = Testing::LiveChildrenOf(game.Id());
            ASSERT_EQ(children.size(), 1u);
            ASSERT_EQ(::kill(children.front(), SIGKILL), 0);
        },
        W_EXITCODE(EXIT_FAILURE, 0));
    for (const auto& [name, close, status] : closings) {
        Testing::Process game = desktop.StartGame({}, Testing::Desktop::Session::OwnOne);
        std::vector<std::string> boxes;
        ASSERT_TRUE(Eventually([&] { return !(boxes = desktop.WindowsNamed("Sanqo")).empty(); }))
            << game.Output();
        close(game, boxes.front());
        const std::optional<int> ended = game.Wait(10s);
        ASSERT_TRUE(ended) << name;
        EXPECT_EQ(*ended, status) << name;
        EXPECT_TRUE(Eventually([&] {
            return desktop.WindowsNamed("Sanqo").empty() &&
                   Testing::LiveProcessesOfSession(game.Id()).empty();
        })) << name;
        EXPECT_EQ(game.Output(), InUseLine(home.Path() / "sanqo")) << name;
    }
}

// The box says it as the game's own words do, in the player's language, and stderr as a terminal's reader
// expects. The text is the one handed to the window library, which draws it as it is, in UTF-8 whatever
// locale the environment names: vi_VN.UTF-8 is one that Debian does not install unless asked.
TEST(SecondCopy, ItsBoxSpeaksThePlayersLanguage) {
    using namespace std::chrono_literals;
    const Testing::TempFolder home;
    const Testing::Desktop desktop(home.Path(), {640, 480});
    const std::filesystem::path data = home.Path() / "sanqo", shown = home.Path() / "box",
                                codeset = home.Path() / "codeset";
    const Platform::FolderLock held{Base::Folder(data)};
    ASSERT_TRUE(held.IsHeld());
    constexpr const char* ENGLISH = "Another copy of Sanqo is already running with this data folder:";
    constexpr const char* VIETNAMESE = "Một bản Sanqo khác đang chạy với thư mục dữ liệu này:";
    for (const auto& [environment, sentence] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LANGUAGE=en LC_ALL=C.UTF-8", ENGLISH},
             {"LANGUAGE=vi_VN.UTF-8 LC_ALL=C.UTF-8", VIETNAMESE},
             {"LANGUAGE=de LC_ALL=C.UTF-8", ENGLISH},
             {"LANGUAGE=vi LC_ALL= LANG=vi_VN.UTF-8", VIETNAMESE},
             {"LANGUAGE=vi LC_ALL=C", VIETNAMESE},
         }) {
        std::filesystem::remove(shown);
        std::filesystem::remove(codeset);
        Testing::Process game =
            desktop.StartGame({}, Testing::Desktop::Session::Shared,
                              fmt::format("{} LD_PRELOAD='{}' BOX_TEXT_FILE='{}' BOX_CODESET_FILE='{}'",
                                          environment, SANQO_BOX_TEXT, shown.string(), codeset.string()));
        std::vector<std::string> boxes;
        ASSERT_TRUE(Eventually([&] { return !(boxes = desktop.WindowsNamed("Sanqo")).empty(); }))
            << game.Output();
        EXPECT_EQ(Base::ReadFile(shown), fmt::format("{}\n{}", sentence, data.string())) << environment;
        EXPECT_EQ(Base::ReadFile(codeset), "UTF-8") << environment;
        desktop.PressKey(boxes.front(), "Return");
        EXPECT_EQ(game.Wait(10s), W_EXITCODE(EXIT_FAILURE, 0)) << environment;
        EXPECT_EQ(game.Output(), InUseLine(data)) << environment;
    }
}

}  // namespace
