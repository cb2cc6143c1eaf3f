// Plays the dark engine against itself at two depths and prints the first one's score and thinking times.
//
//     dark_match DEPTH OTHER_DEPTH PAIRS [SECONDS_PER_MOVE]
//
// Each deal is played twice with the colours exchanged. Deals are seeded by their number, so a match without
// a time limit always gives the same games.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/random.h"
#include "dark/search/turn.h"

namespace {

using namespace Darkchess::ChessEngine;

// The dark game has no draws, but two engines that cannot see a mate would play for ever.
constexpr int DRAW_AFTER_PLIES = 400;

struct Player {
    int depth;
    float timeLimit;
    std::vector<double> thinkingTimes;
};

// What each hidden piece really is, by its start square.
using Deal = std::array<PieceEnum, SQUARE_COUNT>;

Deal NewDeal(Base::Random& random) {
    std::string red = "RRNNBBAACCPPPPP", black = "rrnnbbaaccppppp";
    random.Shuffle(red);
    random.Shuffle(black);
    auto nextRed = red.begin(), nextBlack = black.begin();
    Deal deal{};
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        const int code = Position::DEFAULT_START_POS[square];
        if (code == RedDarkPiece) deal[square] = DarkchessUtils::PieceEnumFromChar(*nextRed++);
        if (code == BlackDarkPiece) deal[square] = DarkchessUtils::PieceEnumFromChar(*nextBlack++);
    }
    return deal;
}

// Red's points: 1, 0.5 or 0.
double PlayGame(Player& red, Player& black, int seed) {
    Base::Random random(seed);
    Deal deal = NewDeal(random);
    Position position = Position::NewInitStartPos();
    Referee referee;
    PieceColor color = PieceColor::Red;
    for (int ply = 0; ply < DRAW_AFTER_PLIES; ++ply, color = Opposite(color)) {
        Player& player = color == PieceColor::Red ? red : black;
        Search search;
        const SearchResult result =
            ply == 0 ? search.RandomFirstMove(color, random)
                     : Turn(position, referee, color).Play(search, player.depth, player.timeLimit);
        if (result.searchProgress.empty()) return color == PieceColor::Red ? 0 : 1;
        player.thinkingTimes.push_back(result.timeElapsed);

        const Move move = result.BestMove();
        const PieceEnum revealed = std::exchange(deal[move.fromPos], None);
        deal[move.toPos] = None;
        position.MoveDarkPiece(move.fromPos, move.toPos, revealed);
        referee.UpdateRecentMove(color, revealed == None ? move : Move::EMPTY_MOVE);
    }
    return 0.5;
}

void PrintTimes(Player player) {
    auto& times = player.thinkingTimes;
    std::ranges::sort(times);
    fmt::print("depth {}: median {:.3f} s, 99% within {:.3f} s, longest {:.3f} s\n", player.depth,
               times[times.size() / 2], times[times.size() * 99 / 100], times.back());
}

void PlayMatch(Player first, Player second, int pairs) {
    std::array<int, 3> games{};  // Lost, drawn and won by the first player.
    double sum = 0, sumOfSquares = 0;
    for (int seed = 0; seed < pairs; ++seed) {
        const std::array points{PlayGame(first, second, seed), 1 - PlayGame(second, first, seed)};
        for (const double point : points) ++games[std::lround(2 * point)];
        const double score = std::midpoint(points[0], points[1]);
        sum += score;
        sumOfSquares += score * score;
    }
    const double mean = sum / pairs;
    const double margin95 = 1.96 * std::sqrt(std::max(0.0, sumOfSquares / pairs - mean * mean) / pairs);
    fmt::print("depth {} against depth {}: +{} ={} -{}, {:.1f}% +- {:.1f}\n", first.depth, second.depth,
               games[2], games[1], games[0], 100 * mean, 100 * margin95);
    PrintTimes(std::move(first));
    PrintTimes(std::move(second));
}

int PositiveNumber(const std::string& text) {
    const int number = std::stoi(text);
    if (number <= 0) throw std::out_of_range(text);
    return number;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const float timeLimit = args.size() > 3 ? std::stof(args[3]) : 0;
        PlayMatch({PositiveNumber(args.at(0)), timeLimit}, {PositiveNumber(args.at(1)), timeLimit},
                  PositiveNumber(args.at(2)));
    } catch (const std::logic_error&) {
        fmt::print(stderr, "usage: dark_match DEPTH OTHER_DEPTH PAIRS [SECONDS_PER_MOVE]\n");
        return 2;
    }
}
