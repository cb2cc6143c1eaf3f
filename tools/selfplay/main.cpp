// Plays the classic engine against itself. See player.h for a PLAYER's settings.
//
//     selfplay match PLAYER OTHER PAIRS THREADS [FIRST_SEED]    prints the first player's score
//     selfplay generate PLAYER GAMES THREADS [FIRST_SEED]       prints quiet positions for the tuner
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <mutex>
#include <span>
#include <stdexcept>

#include "engine/board/notation.h"
#include "game.h"

namespace {

using namespace Selfplay;

// Hands out seeds to a number of threads.
class Schedule {
public:
    // COUNT THREADS [FIRST_SEED]
    explicit Schedule(std::span<const std::string> arguments)
        : threads(std::stoi(arguments[1])),
          next(arguments.size() > 2 ? std::stoi(arguments[2]) : 0),
          end(next + std::stoi(arguments[0])) {}

    // The threads share one atomic counter, so no two calls get the same seed. With "3 4 10" next
    // starts at 10 and end is 13: seeds 10, 11 and 12 are handed out, and later calls get nullopt
    // though the counter goes on rising.
    std::optional<unsigned> NextSeed() {
        const int seed = next++;
        return seed < end ? std::optional<unsigned>(seed) : std::nullopt;
    }

    // Each thread runs its own copy of the worker once, so the worker must itself loop over
    // NextSeed until the seeds run out.
    void Run(const std::function<void()>& worker) const {
        std::vector<std::future<void>> workers;
        for (int thread = 0; thread < threads; ++thread)
            workers.push_back(std::async(std::launch::async, worker));
        // get() rethrows what a worker threw, which carries the error to main. The futures left
        // over still wait for their threads when they are destroyed.
        for (auto& running : workers) running.get();
    }

private:
    // Members are initialised in the order of declaration, and end is reckoned from next, so next
    // must stay above it.
    int threads;
    std::atomic<int> next;
    int end;
};

// The two games of an opening are not independent, so the error is reckoned over pairs.
class Scoreboard {
public:
    void AddPair(double first, double second) {
        const std::scoped_lock lock(mutex);
        // Points of 0, 0.5 and 1 become the indices 0, 1 and 2: losses, draws and wins.
        for (const double points : {first, second}) ++games[static_cast<std::size_t>(2 * points)];
        const double mean = (first + second) / 2;
        sum += mean;
        squares += mean * mean;
        // Summary runs here under the lock taken above. It must not lock the mutex itself, since a
        // std::mutex cannot be taken twice by one thread.
        if (++pairs % PAIRS_PER_REPORT == 0) fmt::print(stderr, "{}\n", Summary());
    }

    // With the 95% margin.
    std::string Summary() const {
        // The variance is the mean square less the squared mean. Pairs of 1 and 0.5 give a score
        // of 0.75 and a variance of 0.625 - 0.5625 = 0.0625; over 2 pairs the margin is 1.96 *
        // 0.177 = 0.35.
        const double score = sum / pairs,
                     margin = 1.96 * std::sqrt((squares / pairs - score * score) / pairs);
        return fmt::format("+{} ={} -{}  {:.1f}% +/- {:.1f}  Elo {:+.0f} ({:+.0f} to {:+.0f})", games[2],
                           games[1], games[0], 100 * score, 100 * margin, Elo(score), Elo(score - margin),
                           Elo(score + margin));
    }

private:
    static constexpr int PAIRS_PER_REPORT = 100;

    // A score of 0.5 gives 0 and 0.75 gives about +191. The clamp keeps the logarithm finite for a
    // clean sweep, at about 1200 either way.
    static double Elo(double score) { return -400 * std::log10(1 / std::clamp(score, 0.001, 0.999) - 1); }

    std::mutex mutex;
    std::array<int, 3> games{};
    int pairs = 0;
    double sum = 0, squares = 0;
};

// A Schedule holds an atomic and can be neither copied nor moved, so the caller has to build it in
// the argument itself.
void Match(const std::string& settings, const std::string& otherSettings, Schedule schedule) {
    Scoreboard scoreboard;
    schedule.Run([&] {
        // Each thread makes its own players, so the threads share only the schedule and the
        // scoreboard.
        const auto player = MakePlayer(settings), other = MakePlayer(otherSettings);
        while (const auto seed = schedule.NextSeed()) {
            const Game opening = LevelOpening(*seed);
            const double asRed = PlayOut(opening, *player, *other);
            // PlayOut counts for Red, and the first player is now Black, so its points are the
            // rest. If Red wins both games the pair is 1 and 0, and the opening favours nobody.
            scoreboard.AddPair(asRed, 1 - PlayOut(opening, *other, *player));
        }
    });
    fmt::print("{}\n", scoreboard.Summary());
}

// The evaluation is only ever asked about quiet positions, and knows nothing of the draw limit.
bool IsWorthLearning(const Position& position, const SearchResult& result) {
    return !position.InCheck() && !position.IsCapture(result.move) && !IsDecisive(result.score) &&
           position.Now().quietPlies < QUIET_PLY_LIMIT / 3;
}

void Generate(const std::string& settings, Schedule schedule) {
    schedule.Run([&] {
        const auto player = MakePlayer(settings);
        while (const auto seed = schedule.NextSeed()) {
            // The outcome is known only after the last move, so the positions wait here. They go
            // out in one call, closed by a line such as "=0.5", which keeps a game's lines
            // together while other threads print.
            std::string lines;
            const auto record = [&](const Position& position, const SearchResult& result) {
                // The search scores for the side to move: 50 with Black to move is written as -50.
                const int redScore = position.SideToMove() == Red ? result.score : -result.score;
                if (IsWorthLearning(position, result))
                    lines += fmt::format("{};{}\n", ToFen(position.GetBoard()), redScore);
            };
            const double points = PlayOut(WildOpening(*seed), *player, *player, record);
            fmt::print("{}={}\n", lines, points);
        }
    });
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // The words counted are the mode, its players and two numbers; FIRST_SEED may be missing, and
    // subspan hands Schedule whatever follows the players. "serve" is the mode in which a
    // RemotePlayer starts its program.
    if (words.size() >= 5 && words[0] == "match")
        Match(words[1], words[2], Schedule(std::span(words).subspan(3)));
    else if (words.size() >= 4 && words[0] == "generate")
        Generate(words[1], Schedule(std::span(words).subspan(2)));
    else if (words.size() == 2 && words[0] == "serve")
        Serve(words[1]);
    else
        throw std::runtime_error(
            "Usage: selfplay match PLAYER OTHER PAIRS THREADS [FIRST_SEED]\n"
            "       selfplay generate PLAYER GAMES THREADS [FIRST_SEED]");
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
