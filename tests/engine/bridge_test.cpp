/*
 * Drives the engine through its entry points and text commands, then tests the book reader, the
 * planning of limits and the options on their own. Replies reach a callback that appends them to
 * one shared list; Send empties the list, passes on one line and joins whatever arrived. The
 * engine keeps its position, settings and bans between commands, so a line's reply depends on the
 * lines before it.
 */
#include "engine/bridge.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>
#include <set>
#include <thread>

#include "engine/ucci/book.h"
#include "engine/ucci/go_plan.h"
#include "engine/ucci/settings.h"
#include "games.h"
#include "support/temp_folder.h"

namespace Sanqo::Classic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// At namespace scope because the callback is a lambda without captures and could not reach a
// member of the fixture.
std::vector<std::string> replies;

class EngineBridge : public testing::Test {
protected:
    // The callback goes in before startEngine so that startok and newgameok land in the list.
    EngineBridge() {
        replies.clear();
        registerEngineCallback([](const char* message) { replies.emplace_back(message); });
        startEngine();
        newGame(nullptr, false, true);
    }
    ~EngineBridge() override { stopEngine(); }

    // All replies to the line, joined.
    static std::string Send(const std::string& line) {
        replies.clear();
        ucciCommand(line.c_str());
        return std::accumulate(replies.begin(), replies.end(), std::string());
    }
};

TEST_F(EngineBridge, AnswersItsEntryPointsThroughTheLatestCallback) {
    engineInfo();
    stopEngine();
    // A go after stopEngine stays unanswered, whereas the isready further down still gets its
    // reply.
    ucciCommand("go depth 1");
    EXPECT_THAT(replies, ElementsAre("startok", "newgameok", HasSubstr("Sanqo"), "stopok"));
    registerEngineCallback([](const char* message) { replies.push_back(std::string("second ") + message); });
    EXPECT_EQ(Send("isready"), "second readyok");
}

TEST_F(EngineBridge, AnswersLinesAndPrintsNothing) {
    // The 1023 refused a0a5 and then h2h9 use up the moves that are read, so a9a8 is left out and
    // the status stays 1. A go is silent once the game is over, as after status 6, 8 or 64; with
    // promotion on, bare generals play on. The banmoves line skips the unreadable z9z9 and bans
    // d0d1, the only legal move, which silences go until the next position lifts the ban.
    const std::pair<std::string, std::string> conversation[] = {
        {"ISREADY", "readyok"},
        {"stopping", "nobestmove"},
        {"", ""},
        {"quit", ""},
        {"go", ""},
        {"godepth 1", ""},
        {"go depth x", ""},
        {"position nowhere moves h2e2", ""},
        {"position startpos", "status 0"},
        {"position startpos moves ", "status 0"},
        {"position startpos moves j2e2 h2e2", "status 256"},
        {"Position StartPos MOVES h2e2 h9g7 e2e6", "status 1"},
        {"position startpos moves h2e2 a0a5 h9g7 e2e6", "status 1"},
        {"position startpos moves h2h9 z0z0 a9a8", "status 1"},
        {"position startpos moves h2h9 a9a", "status 1"},
        {"position startpos moves " + Repeated("a0a5", 1023) + " h2h9 a9a8", "status 1"},
        {"position fen 4k4/R8/9/9/9/9/9/9/1R7/3K5 w - - 0 1 moves ", "status 0"},
        {"go depth 3", "bestmove_nobook b1b9"},
        {"position fen 4k4/R8/9/9/9/9/9/9/1R7/3K5 w moves b1b9", "status 6"},
        {"go depth 3", ""},
        {"position startpos moves " + Repeated("b0c2 b9c7 c2b0 c7b9", 3), "status 8"},
        {"go depth 3", ""},
        {"position fen 4k4/9/9/9/9/9/9/9/9/3K5 b moves e9e8", "status 64"},
        {"go depth 1", ""},
        {"setoption promotion on", ""},
        {"position fen 4k4/9/9/9/9/9/9/9/9/3K5 b moves e9e8", "status 0"},
        {"go depth 1", "bestmove_nobook d0d1"},
        {"banmoves z9z9 d0d1", ""},
        {"go depth 1", ""},
        {"position fen 4k4/9/9/9/9/9/9/9/9/3K5 w", "status 0"},
        {"go draw nodes 0", "bestmove_nobook d0d1"},
        {"setoption promotion off", ""},
        {"position fen k8/9/9/9/9/9/9/9/R8/9 w moves a1a2", "status 256"},
        {"go depth 2", ""},
    };
    testing::internal::CaptureStdout();
    for (const auto& [line, reply] : conversation) EXPECT_EQ(Send(line), reply) << line.substr(0, 80);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), IsEmpty());
}

TEST_F(EngineBridge, PrintsProbesAndInDebugMode) {
    // Fills the table, so that the probe finds an entry for the position after h2e2.
    Send("go depth 4");
    testing::internal::CaptureStdout();
    for (const char* line :
         {"probe startpos moves h2e2", "setoption debug on", "isready", "setoption debug off"})
        Send(line);
    // Debug mode echoes a line before obeying it, so the line that turns it off is still printed
    // and the one that turns it on is not.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                MatchesRegex("pophash bestmove .*bound .*\nisready\nreadyok\nsetoption debug off\n"));
}

TEST_F(EngineBridge, EndsASearchOnRequestWithoutAReply) {
    replies.clear();
    std::stop_source early;
    early.request_stop();
    Engine::StoppableUcciCommand("go depth 32", early.get_token());
    {
        // Pondering sets no time limit, so the search runs until the thread object goes out of
        // scope, which requests a stop and joins. Because of the join, replies is read only after
        // the search has ended.
        const std::jthread search(
            [](std::stop_token stop) { Engine::StoppableUcciCommand("go ponder time 1", stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_THAT(Send("go time 0"), MatchesRegex("bestmove_nobook [a-i][0-9][a-i][0-9]"));
}

TEST_F(EngineBridge, VariesItsOpeningOnlyWithARandomMask) {
    const auto openings = [] {
        std::set<std::string> moves;
        for (int game = 0; game < 30; ++game) moves.insert(Send("go depth 2"));
        return moves.size();
    };
    EXPECT_EQ(openings(), 1u);
    newGame("", true, true);
    EXPECT_GT(openings(), 1u);
}

TEST_F(EngineBridge, PlaysFromTheBookUnlessThatRepeats) {
    const Testing::TempFolder folder;
    const std::filesystem::path book = folder.Path() / "book.txt";
    Send("setoption bookfiles " + book.string());
    // The file is named before it exists, so this go falls back on a search, and the book is read
    // by a later go. At depth 0 nothing is searched, so a reply there can come only from the book.
    EXPECT_THAT(Send("go depth 1"), HasSubstr("bestmove_nobook"));

    std::ofstream(book) << "1 i0i1 " << START_FEN
                        << "\n1 c7b9 r1bakabnr/9/1cn4c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b\n";
    EXPECT_EQ(Send("go depth 0"), "bestmove_book i0i1");
    Send("position startpos moves b0c2 b9c7 c2b0");
    EXPECT_EQ(Send("go depth 0"), "bestmove_book c7b9");
    // The book's c7b9 would now be the twelfth ply and complete the repetition, so it is withheld.
    Send("position startpos moves " + Repeated("b0c2 b9c7 c2b0 c7b9", 2) + " b0c2 b9c7 c2b0");
    EXPECT_EQ(Send("go depth 0"), "");
    newGame(nullptr, false, false);
    EXPECT_EQ(Send("go depth 0"), "");
}

TEST(EngineBook, SkipsDamagedEntriesAndDrawsByWeight) {
    std::stringstream book;
    for (const char* entry :
         {"3 h2e2 ", "# 5 a0a1 ", "0 a0a2 ", "7 a0a9 ", "9 h2 ", "9 h2e2 ", "\xff\n1 c3c4 "})
        book << entry << START_FEN << '\n';
    book << "4 a3a4 rnbakabnr/9";
    // What is left is h2e2 with weight 3 and c3c4 with weight 1; the zero weight, the illegal
    // a0a9, the cut-off h2 and the second h2e2 are among the entries skipped. Numbers 0 to 2 draw
    // h2e2, 3 draws c3c4, and 4 wraps round to h2e2, as 4 % 4 = 0.
    const auto moves = ReadBook(book, Position(ParseFen(START_FEN)));
    std::string drawn;
    for (std::uint32_t number = 0; number < 5; ++number) drawn += ToText(DrawBookMove(moves, number)) + ' ';
    EXPECT_EQ(drawn, "h2e2 h2e2 h2e2 c3c4 h2e2 ");
    EXPECT_EQ(LocateBook("~/book"), "~/book");
    EXPECT_TRUE(std::filesystem::exists(LocateBook("engine_tests")));
}

TEST(EngineCommands, PlanTheLimitsOfASearch) {
    constexpr std::int64_t NONE = SearchLimits::UNLIMITED;
    // The limits are depth, planned and maximum. Depth 40 is cut to 32, a node count too long for
    // 64 bits to 2'000'000'000, and movetime sets no limit. With 6000 for 3 moves the plan is 6000
    // / 3 = 2000, and 4800 the most.
    const struct {
        std::string_view text;
        std::tuple<int, std::int64_t, std::int64_t> limits;
        bool nullMove = true, planForPondering = false;
    } cases[] = {
        {"depth 40", {32, NONE, NONE}},
        {"movetime 1500", {32, NONE, NONE}},
        {"nodes 99999999999999999999", {32, 2'000'000'000, 8'000'000'000}},
        {"ponder nodes 100", {32, 100, NONE}},
        {"ponder time 1000", {32, NONE, NONE}},
        {"draw time 1000", {32, 1000, 1000}},
        {"time 1000", {32, 500, 1000}, false},
        {"time 1000", {32, 1250, 1000}, true, true},
        {"time 6000 movestogo 3", {32, 2000, 4800}},
        {"time 60000 opptime 5 movestogo 60", {32, 1000, 10000}},
        {"time 60000 increment 500", {32, 3500, 30000}},
    };
    for (const auto& [text, expected, nullMove, planForPondering] : cases) {
        const SearchLimits limits = PlanGo(text, {.nullMove = nullMove}, planForPondering).limits;
        EXPECT_EQ(std::tie(limits.depth, limits.planned, limits.maximum), expected) << text;
    }
}

TEST(EngineCommands, SetOptions) {
    Settings settings;
    for (const char* option : {"usehash FALSE", "pruning none", "knowledge none", "idle medium",
                               "randomness huge", "hashsize 100", "name Skill Level value 3"})
        settings.Set(option);
    EXPECT_FALSE(settings.search.useTable || settings.search.nullMove || settings.search.positional);
    // A hashsize of 100 comes down to 64, a power of two.
    EXPECT_EQ(std::tie(settings.search.idle, settings.search.pollInterval, settings.randomMask,
                       settings.tableBytes),
              std::tuple(true, 256, 31, 64 * MEBIBYTE));

    // The same settings are used again, to show that a bad value does not keep the earlier choice:
    // usehash maybe turns the table back on, and hashsize 0 gives 16 MiB.
    for (const char* option :
         {"usehash maybe", "pruning small", "knowledge large", "idle x", "randomness x", "hashsize 0"})
        settings.Set(option);
    EXPECT_TRUE(settings.search.useTable && settings.search.nullMove && settings.search.positional);
    EXPECT_EQ(std::tie(settings.search.idle, settings.search.pollInterval, settings.randomMask,
                       settings.tableBytes),
              std::tuple(false, 4096, 0, 16 * MEBIBYTE));
}

}  // namespace
}  // namespace Sanqo::Classic
