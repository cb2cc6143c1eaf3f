#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "app/options.h"
#include "base/files.h"
#include "platform/host/system.h"
#include "support/environment_variable.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

TEST(Options, AreReadInAnyOrder) {
    const std::vector<std::string_view> arguments{
        "--seed", "18446744073709551615", "--size", "720x1280", "--scene", "Tea"};
    const App::Options options = App::ParseOptions(arguments);
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.size, glm::ivec2(720, 1280));
    EXPECT_EQ(options.scene, "Tea");
}

TEST(Options, TakeAValueAfterAnEqualsSignToo) {
    const std::vector<std::string_view> arguments{"--seed=7", "--size=800x600", "--scene=Tea=Room", "--help"};
    const App::Options options = App::ParseOptions(arguments);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.size, glm::ivec2(800, 600));
    EXPECT_EQ(options.scene, "Tea=Room");
    EXPECT_TRUE(options.help);

    const std::vector<std::pair<std::string_view, std::string_view>> failures{
        {"--size=", "--size needs a value"},
        {"--scene=", "--scene needs a value"},
        {"--help=yes", "--help takes no value"},
        {"--version=", "--version takes no value"},
        {"--fast=3", "unknown option \"--fast=3\""},
        {"--size=800", "--size takes WxH"},
        {"--seed=99999999999999999999", "--seed takes a whole number from 0 to 18446744073709551615, not"},
        {"--seed=-1", "from 0 to 18446744073709551615"},
    };
    for (const auto& [argument, error] : failures) {
        const std::vector<std::string_view> arguments{argument};
        EXPECT_THAT([&] { App::ParseOptions(arguments); },
                    testing::ThrowsMessage<App::UsageError>(HasSubstr(error)))
            << argument;
    }
}

TEST(DataFolder, FollowsTheBaseDirectoriesRule) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const std::filesystem::path fromDatabase = std::filesystem::path(user->pw_dir) / ".local/share/sanqo";
    const std::vector<std::tuple<const char*, const char*, std::filesystem::path>> cases{
        {"/data", "/home", "/data/sanqo"},         {"data", "/home", "/home/.local/share/sanqo"},
        {"", "/home", "/home/.local/share/sanqo"}, {nullptr, "/home", "/home/.local/share/sanqo"},
        {nullptr, "home", fromDatabase},           {nullptr, "", fromDatabase},
        {nullptr, nullptr, fromDatabase},
    };
    for (const auto& [data, home, expected] : cases) {
        const Testing::EnvironmentVariable xdg("XDG_DATA_HOME", data), homeVariable("HOME", home);
        EXPECT_EQ(Platform::UserDataFolder("sanqo"), expected)
            << (data ? data : "unset") << ", " << (home ? home : "unset");
    }
}

// Runs the real executable with no display or sound device, each time from a new folder of its own. For a
// moment after a run has ended, the kernel may still count its executable as running and refuse to let it
// be written over: no run writes where another has been.
class CommandLineTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    // In `command`, $game is the executable, and $assets its assets. The folder stays until the next run.
    Outcome Run(std::string_view command) {
        folder.emplace();
        const std::string script = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY && game='{}' assets='{}' && "
            "export XDG_DATA_HOME=\"$PWD/data\" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=absent && ({}) "
            ">out 2>err",
            folder->Path().string(), SANQO_EXECUTABLE, SANQO_TEST_ASSETS, command);
        const int status = std::system(script.c_str());
        return {WEXITSTATUS(status), Base::ReadFile(folder->Path() / "out"),
                Base::ReadFile(folder->Path() / "err")};
    }

    std::optional<Testing::TempFolder> folder;  // The last run's.
};

// Their text is the answer: where it cannot be written, they fail as any other program does. A closed
// standard output is /dev/null, which takes it.
TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplayAndFailWhenTheirTextIsNotTaken) {
    struct Destination {
        const char* redirection;
        bool shown;           // Whether the text reaches the output that the run shows.
        const char* refusal;  // Why the text is not taken, if it is not.
    };
    const std::vector<Destination> destinations{
        {"", true, nullptr},                               // a file
        {"| cat", true, nullptr},                          // a pipe
        {">&-", false, nullptr},                           // none, which is /dev/null
        {">/dev/full", false, "No space left on device"},  // a full disk
        {">&5", false, "Broken pipe"},                     // a pipe whose reader has gone
    };
    for (const auto& [option, text] : {std::pair("--help", "--scene NAME"), {"--version", "Sanqo 1."}}) {
        for (const auto& [redirection, shown, refusal] : destinations) {
            // The status file keeps the game's own status, whatever stands after it.
            const Outcome outcome = Run(
                fmt::format("mkfifo pipe && exec 4<>pipe 5>pipe 4<&- && rm pipe && (SDL_VIDEODRIVER=absent "
                            "\"$game\" {}; echo $? >status) {}; exit $(cat status)",
                            option, redirection));
            const std::string where = fmt::format("{} {}", option, redirection);
            EXPECT_EQ(outcome.status, refusal ? 1 : 0) << where;
            using Output = testing::Matcher<std::string>;
            EXPECT_THAT(outcome.output, shown ? Output(HasSubstr(text)) : Output(testing::IsEmpty()))
                << where;
            EXPECT_EQ(outcome.errors,
                      refusal ? fmt::format("error: cannot write the standard output: {}\n", refusal) : "")
                << where;
            EXPECT_FALSE(exists(folder->Path() / "data")) << where;
        }
    }
}

TEST_F(CommandLineTest, EachFailureGetsOneClearLineAndOnlyABadCommandLineIsAUsageError) {
    const std::string play = "timeout 60 \"$game\" ";
    const std::string copy = "cp -r \"$game\" \"$assets\" . && game=./sanqo && ";
    constexpr int USAGE = 2;
    const std::vector<std::tuple<std::string, std::string, int>> failures{
        {play + "--fast", "--fast", USAGE},
        {play + "--scene", "needs a value", USAGE},
        {play + "--scene Moon", "\"Moon\"", USAGE},
        {play + "--size 1280", "WxH", USAGE},
        {play + "--size 0x720", "WxH", USAGE},
        {play + "--size 1280x720x3", "WxH", USAGE},
        {play + "--size 99999999999x720", "WxH", USAGE},
        {play + "--seed -1", "whole number", USAGE},
        {"SDL_VIDEODRIVER=x11 " + play, "display", 1},
        {"echo '<fontconfig><cachedir>.</cachedir></fontconfig>' >none.conf && "
         "FONTCONFIG_FILE=$PWD/none.conf " +
             play,
         "font", 1},
        {copy + "echo '{' >assets/locales/en.json && " + play, "en.json", 1},
        {copy + "echo 'oops' >>assets/shaders/mesh.frag && " + play, "mesh.frag", 1},
        {copy + "rm assets/shaders/flat.vert && " + play, "flat.vert", 1},
        {fmt::format("LD_PRELOAD='{}' ", SANQO_REFUSED_WINDOW) + play, "this window is refused", 1},
    };
    for (const auto& [command, clue, status] : failures) {
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.status, status) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(clue)) << command;
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        const std::filesystem::path log = folder->Path() / "data/sanqo/sanqo.log";
        if (exists(log)) {
            EXPECT_THAT(Base::ReadFile(log), testing::EndsWith(" " + outcome.errors)) << command;
        }
    }
}

TEST_F(CommandLineTest, AFirstLaunchRunsWithoutSoundUntilSigtermQuietlyAndKeepsItsLogInTheDataHome) {
    // The signal waits for the first save, which a busy machine may delay by seconds.
    const Outcome outcome =
        Run("unset SANQO_VERBOSE; timeout --preserve-status --kill-after 10 120 \"$game\" --size 320x240 & "
            "for i in $(seq 600); do [ -e data/sanqo/preferences.json ] && break; sleep 0.1; done; "
            "sleep 3; kill -TERM $!; wait $!");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output + outcome.errors, "");
    EXPECT_TRUE(exists(folder->Path() / "data/sanqo/preferences.json"));
    EXPECT_THAT(Base::ReadFile(folder->Path() / "data/sanqo/sanqo.log"),
                testing::AllOf(
                    HasSubstr(" info: AppCommonBehavior: FirstTimeAppLaunch\n"),
                    HasSubstr(" warning: TolkAdmob.AdsManager: destroyBannerAd skipped, no ad to destroy.\n"),
                    testing::Not(HasSubstr("initGameWithFen"))));
}

TEST_F(CommandLineTest, AFailedStartKeepsItsReasonInTheLogThoughAFifoStoodInItsPlace) {
    const Outcome outcome = Run(
        "mkdir -p data/sanqo && mkfifo data/sanqo/sanqo.log && timeout -k 5 60 \"$game\" --scene Nowhere");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("error: [^\n]*\"Nowhere\"[^\n]*\n"));

    const std::filesystem::path data = folder->Path() / "data/sanqo";
    EXPECT_TRUE(is_fifo(data / "sanqo.log.damaged"));
    EXPECT_THAT(Base::ReadFile(data / "sanqo.log"),
                testing::AllOf(HasSubstr(" warning: " + (data / "sanqo.log").string() + " was a FIFO"),
                               HasSubstr(" " + outcome.errors)));
}

TEST_F(CommandLineTest, ASecondCopyOnOneFolderSaysSoTouchesNothingAndFails) {
    // First the lock is held by a stand-in, which leaves the folder still, then by a copy of the game, under
    // which the file that once was the lock is deleted and a FIFO put in its place.
    const Outcome outcome = Run(
        "mkdir -p data/sanqo && echo draft >data/sanqo/save.json.99999.tmp && : >data/sanqo/sanqo.lock && "
        "(exec 9<data/sanqo && flock 9 && touch held && exec sleep 600) & holder=$!; "
        "while [ ! -e held ]; do sleep 0.1; done; "
        "look() { cd data/sanqo && ls -la --time-style=full-iso && md5sum *; }; before=$(look); "
        "timeout 60 \"$game\"; echo \"refused $?\"; [ \"$before\" = \"$(look)\" ] && echo untouched; "
        "\"$game\" --version >/dev/null && echo answers; kill $holder; wait $holder 2>/dev/null; "
        "timeout --preserve-status --kill-after 10 120 \"$game\" --size 320x240 & first=$!; "
        "for i in $(seq 600); do [ -e data/sanqo/preferences.json ] && break; sleep 0.1; done; "
        "rm data/sanqo/sanqo.lock && mkfifo data/sanqo/sanqo.lock; "
        "timeout 60 \"$game\"; echo \"refused $?\"; [ -e data/sanqo/save.json.99999.tmp ] || echo tidied; "
        "kill -TERM $first; wait $first; echo \"first $?\"");
    EXPECT_EQ(outcome.output, "refused 1\nuntouched\nanswers\nrefused 1\ntidied\nfirst 0\n");
    const std::string line = fmt::format("error: another copy of the game is running on the data folder {}\n",
                                         (folder->Path() / "data/sanqo").string());
    EXPECT_EQ(outcome.errors, line + line);
}

// The copy whose folder is deleted says once that it keeps nothing more, and its shutdown leaves nothing in
// the folder that a second copy made. The removal is made again should the copy add a file while it goes on.
TEST_F(CommandLineTest, ACopyWhoseFolderIsDeletedWritesNothingIntoTheNextCopysFolder) {
    const std::string start = "timeout --preserve-status --kill-after 10 120 \"$game\" --size 320x240 & ";
    const std::string started =
        "for i in $(seq 600); do [ -e data/sanqo/preferences.json ] && break; sleep 0.1; done; ";
    const Outcome outcome =
        Run(start + "first=$!; " + started + "until rm -rf data/sanqo 2>/dev/null; do :; done; " + start +
            "second=$!; " + started + "kill -TERM $first; wait $first; echo \"first $?\"; " +
            "grep -c 'destroyBannerAd skipped' data/sanqo/sanqo.log; " +
            "kill -TERM $second; wait $second; echo \"second $?\"; " +
            "grep -c 'destroyBannerAd skipped' data/sanqo/sanqo.log");
    EXPECT_EQ(outcome.output, "first 0\n0\nsecond 0\n1\n");
    EXPECT_THAT(outcome.errors, testing::MatchesRegex(
                                    "error: the log is not kept: cannot open [^\n]*/data/sanqo/[a-z.]+: its "
                                    "folder has been deleted: No such file or directory\n"));
}

// The data home leads first to a file, where no folder can be made, and then, at once, to a folder that a
// stand-in holds: the copy started before writes nothing into it, and says so.
TEST_F(CommandLineTest, ACopyThatCouldNotMakeItsFolderWritesNothingIntoOneThatAnotherCopyHolds) {
    const Outcome outcome =
        Run(": >blocked && ln -s blocked home && mkdir -p real/sanqo && "
            "(exec 9<real/sanqo && flock 9 && touch held && exec sleep 600) & holder=$!; "
            "XDG_DATA_HOME=$PWD/home timeout --preserve-status --kill-after 10 120 \"$game\" --size 320x240 "
            "2>first.err "
            "& first=$!; "
            "for i in $(seq 600); do [ -e held ] && grep -q 'not kept' first.err && break; sleep 0.1; done; "
            "ln -s real home.new && mv -T home.new home; "
            "kill -TERM $first; wait $first; echo \"first $?\"; ls -A real/sanqo; kill $holder; "
            "grep -v 'the log is not kept' first.err >&2");
    EXPECT_EQ(outcome.output, "first 0\n");
    EXPECT_EQ(outcome.errors,
              fmt::format("error: the choices and progress of this run will not be kept: another "
                          "copy of the game holds the data folder {}\n",
                          (folder->Path() / "home/sanqo").string()));
}

// A folder that takes no file, as a read-only mount would be, is said once to keep nothing. Root is held to
// the folder's mode as any other user.
TEST_F(CommandLineTest, AFolderThatCannotBeWrittenIsSaidOnceToKeepNothing) {
    const Outcome outcome =
        Run("mkdir -p data/sanqo && chmod 500 data/sanqo && as=; [ \"$(id -u)\" = 0 ] && "
            "as='setpriv --bounding-set=-dac_override,-dac_read_search'; "
            "$as timeout --preserve-status --kill-after 10 120 \"$game\" --size 320x240 & "
            "for i in $(seq 600); do [ -s err ] && break; sleep 0.1; done; sleep 1; kill -TERM $!; wait $!; "
            "echo \"status $?\"; ls -A data/sanqo; chmod 700 data/sanqo");
    EXPECT_EQ(outcome.output, "status 0\n");
    EXPECT_EQ(outcome.errors, fmt::format("error: the choices and progress of this run will not be kept: the "
                                          "data folder {} cannot be written (Permission denied)\n",
                                          (folder->Path() / "data/sanqo").string()));
}

TEST_F(CommandLineTest, EachEndSignalEndsTheRunInGoodOrderAtAnyMomentEvenWithAFifoAndADeviceAsSaves) {
    for (const char* signal : {"TERM", "INT", "HUP"}) {
        // The kernel's list of locks shows the data folder's. The folder may not be made yet: the loop below
        // starts beside the commands before the game.
        for (const char* sign : {"[ -d data/sanqo ] && grep -q \":$(stat -c %i data/sanqo) \" /proc/locks",
                                 "[ -f data/sanqo/preferences.json ]"}) {
            const Outcome outcome =
                Run(fmt::format("mkdir -p data/sanqo && mkfifo data/sanqo/save.json && ln -s /dev/zero "
                                "data/sanqo/preferences.json && "
                                "timeout --preserve-status --kill-after 10 60 \"$game\" --size 320x240 & "
                                "for i in $(seq 600); do {} && break; sleep 0.1; done; "
                                "kill -{} $!; wait $!",
                                sign, signal));
            EXPECT_EQ(outcome.status, 0) << signal << " once " << sign;
            EXPECT_EQ(outcome.output + outcome.errors, "") << signal << " once " << sign;
        }
        // Once it has saved, the run has also gone through its shutdown.
        EXPECT_THAT(Base::ReadFile(folder->Path() / "data/sanqo/sanqo.log"),
                    testing::AllOf(HasSubstr("save.json cannot be used"),
                                   HasSubstr("preferences.json cannot be used"),
                                   HasSubstr("destroyBannerAd skipped")))
            << signal;
    }
}

// Every line goes to standard error, a pipe whose reader has gone before the game began: each write fails,
// and the run goes on to its end.
TEST_F(CommandLineTest, AStandardErrorWithoutAReaderCostsNoMoreThanItsLines) {
    const Outcome outcome =
        Run("mkfifo pipe && exec 4<>pipe 5>pipe 4<&- && rm pipe && "
            "SANQO_VERBOSE=1 timeout --preserve-status --kill-after 10 120 \"$game\" --size 320x240 2>&5 & "
            "for i in $(seq 600); do [ -e data/sanqo/preferences.json ] || ! kill -0 $! && break; sleep 0.1; "
            "done; kill -TERM $!; wait $!");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output + outcome.errors, "");
    EXPECT_THAT(Base::ReadFile(folder->Path() / "data/sanqo/preferences.json"),
                HasSubstr("\"appOpenCount\": 1"));
    EXPECT_THAT(Base::ReadFile(folder->Path() / "data/sanqo/sanqo.log"),
                HasSubstr("destroyBannerAd skipped"));
}

// Another program holds the log's lock from before the start to after the end: the run keeps no line, says so
// once, and ends as ever.
TEST_F(CommandLineTest, ALogLockedByAnotherProgramCostsOnlyItsLines) {
    const Outcome outcome =
        Run("mkdir -p data/sanqo && echo earlier >data/sanqo/sanqo.log && "
            "(exec 9<data/sanqo/sanqo.log && flock 9 && touch held && exec sleep 600) & holder=$!; "
            "while [ ! -e held ]; do sleep 0.1; done; "
            "timeout --preserve-status --kill-after 10 60 \"$game\" --size 320x240 & "
            "for i in $(seq 600); do [ -e data/sanqo/preferences.json ] && break; sleep 0.1; done; "
            "kill -TERM $!; wait $!; echo \"ended $?\"; kill $holder");
    EXPECT_EQ(outcome.output, "ended 0\n");
    EXPECT_EQ(outcome.errors,
              fmt::format("error: the log is not kept: cannot lock {}: another program holds it: "
                          "Resource temporarily unavailable\n",
                          (folder->Path() / "data/sanqo/sanqo.log").string()));
    EXPECT_EQ(Base::ReadFile(folder->Path() / "data/sanqo/sanqo.log"), "earlier\n");
    EXPECT_TRUE(exists(folder->Path() / "data/sanqo/preferences.json"));
}

}  // namespace
