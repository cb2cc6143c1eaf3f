/*
 * Chooses moves for a game, either with a search in this process or by asking a child process over
 * a socket. MakePlayer picks the kind from the settings. The child runs Serve, which reads a game
 * per line, as a FEN and its moves, lets a LocalPlayer think and answers with a line of move and
 * score. Question and answer alternate strictly, and RemotePlayer::Think and Serve must agree on
 * the text, so they change together.
 */
#include "player.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "engine/board/notation.h"
#include "engine/ucci/go_plan.h"

namespace Selfplay {
namespace {

// Counts only the time that the calling thread spent on a processor, so other threads and programs
// do not eat into a move's time. It has to be read on the thread that searches.
std::int64_t ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1'000'000 + now.tv_nsec / 1000;
}

class LocalPlayer final : public Player {
public:
    explicit LocalPlayer(const std::string& settings) {
        std::istringstream list(settings);
        for (std::string setting; std::getline(list, setting, ',');) {
            // In "depth=4,plain" the second setting has no '=': find gives npos, substr then takes
            // the whole name, and the value is 0.
            const std::size_t equals = setting.find('=');
            Set(setting.substr(0, equals),
                equals == std::string::npos ? 0 : std::stoi(setting.substr(equals + 1)));
        }
        // The table's size may come anywhere in the list, so the search is made only after the
        // last setting is read.
        search = std::make_unique<Search>(tableBytes);
    }

    SearchResult Think(const Game& game) override {
        return search->Run(game.Replay(), plan.limits, plan.options);
    }

private:
    void Set(const std::string& name, int value) {
        if (name == "depth" || name == "nodes" || name == "time") {
            // The result replaces the whole plan. The options gathered so far are passed in for
            // that reason, while limits from an earlier setting are dropped.
            plan = PlanGo(fmt::format("{} {}", name, value), plan.options, false);
            // The integer division cuts to whole seconds before it turns them into milliseconds:
            // 2'700'000 microseconds read as 2000.
            if (name == "time") plan.limits.clock = [] { return ThreadMicroseconds() / 1'000'000 * 1000; };
        } else if (name == "ms") {
            // Clock and maximum are both in microseconds here: ms=50 gives 50'000.
            plan.limits.clock = ThreadMicroseconds;
            plan.limits.maximum = value * std::int64_t{1000};
            plan.options.pollInterval = 512;
        } else if (name == "hash") {
            tableBytes = value * MEBIBYTE;
        } else if (name == "noise") {
            // The difference of two masked numbers is centred on zero: noise=7 gives -7 to 7, the
            // small ones more often. The function holds `this`, so the player must stay at its
            // address.
            plan.options.noise = [this, value] {
                return static_cast<int>(random() & value) - static_cast<int>(random() & value);
            };
        } else if (name == "plain") {
            plan.options.selective = plan.options.positional = false;
        } else {
            throw std::runtime_error("Unknown setting: " + name);
        }
    }

    GoPlan plan;
    std::size_t tableBytes = 2 * MEBIBYTE;
    // Seeded afresh in each run, so games with noise differ even from the same opening.
    std::mt19937 random{std::random_device()()};
    std::unique_ptr<Search> search;
};

class RemotePlayer final : public Player {
public:
    RemotePlayer(std::string program, std::string settings) {
        std::array<int, 2> ends{};
        // One socket carries both directions. SOCK_CLOEXEC keeps both ends from leaking into
        // spawned programs, also those that other threads start; a leaked copy of our end would
        // keep the child from seeing the end of its input. The copies made by dup2 lack the flag
        // and survive.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
            throw std::runtime_error("No socket");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        std::string mode = "serve";
        const std::array<char*, 4> arguments = {program.data(), mode.data(), settings.data(), nullptr};
        const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With our copy closed, a child that dies ends the stream, and reading fails instead of
        // waiting for ever.
        close(ends[1]);
        // The stream owns our end from here on. This comes before the check of the error, so that
        // the throw closes it too.
        replies.reset(fdopen(ends[0], "r"));
        if (error != 0) throw std::runtime_error("Cannot run " + program);
    }

    ~RemotePlayer() override {
        // Closing comes first: it ends the child's input and with it the loop in Serve. Waiting
        // first would never return.
        replies.reset();
        waitpid(child, nullptr, 0);
    }

    SearchResult Think(const Game& game) override {
        std::string line = ToFen(game.start);
        for (const Move move : game.moves) line += ' ' + ToText(move);
        // The stream is open for reading only, so the question is written straight to its
        // descriptor.
        dprintf(fileno(replies.get()), "%s\n", line.c_str());
        std::array<char, MOVE_TEXT_LENGTH + 1> move{};
        int score = 0;
        // The width of 4 must not exceed MOVE_TEXT_LENGTH, as the array has just one more place
        // for the terminator. "%4s" skips the newline left by the last reply.
        if (std::fscanf(replies.get(), "%4s %d", move.data(), &score) != 2)
            throw std::runtime_error("No reply");
        return {ParseMove(move.data()).value(), score};
    }

private:
    pid_t child = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> replies{nullptr, std::fclose};
};

}  // namespace

Position Game::Replay() const {
    // Plays the moves from the start instead of keeping a board, so that the position has seen the
    // whole game.
    Position position(start);
    for (const Move move : moves) position.Make(move);
    return position;
}

std::unique_ptr<Player> MakePlayer(const std::string& settings) {
    constexpr std::string_view EXEC = "exec=";
    if (!settings.starts_with(EXEC)) return std::make_unique<LocalPlayer>(settings);
    // "exec=./old,depth=4" has its comma at 10, so the program is the 5 letters "./old" and the
    // settings are "depth=4".
    const std::size_t comma = settings.find(',');
    return std::make_unique<RemotePlayer>(settings.substr(EXEC.size(), comma - EXEC.size()),
                                          settings.substr(comma + 1));
}

void Serve(const std::string& settings) {
    LocalPlayer player(settings);
    for (std::string line; std::getline(std::cin, line);) {
        Game game{ParseFen(line), {}};
        std::istringstream words(line);
        std::string word;
        words >> word >> word;  // The FEN's two fields.
        while (words >> word) game.moves.push_back(ParseMove(word).value());
        const SearchResult result = player.Think(game);
        // std::endl flushes. The other side waits for this line before it sends more, so a reply
        // left in the buffer would stop both.
        std::cout << ToText(result.move) << ' ' << result.score << std::endl;
    }
}

}  // namespace Selfplay
