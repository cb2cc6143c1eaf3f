// Makes the puzzle file in two steps:
//
//     puzzles find FIRST_GAME GAMES > candidates.txt
//     puzzles select assets/data/puzzles.json < candidates.txt
//
// A game's number is its seed, so several runs over different numbers can share the work.
#include <fmt/core.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/files.h"
#include "puzzles/selection.h"

namespace {

using namespace Puzzles;

void Find(int firstGame, int games) {
    Finder finder;
    for (int game = firstGame; game < firstGame + games; ++game)
        for (const Candidate& candidate : finder.CandidatesIn(game)) std::cout << candidate << std::flush;
}

void Select(const std::string& path) {
    std::vector<Candidate> candidates;
    for (Candidate candidate; std::cin >> candidate;) candidates.push_back(candidate);
    if (!std::cin.eof())
        throw std::runtime_error(fmt::format("Line {} is not a candidate", candidates.size() + 1));
    const std::vector<Puzzle> puzzles = SelectPuzzles(candidates);
    if (puzzles.empty()) throw std::runtime_error("None of the candidates is a puzzle");
    Base::WriteFileAtomically(path, ToJson(puzzles));
    fmt::print("{} puzzles from {} candidates\n", puzzles.size(), candidates.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "find") {
            Find(std::stoi(args[1]), std::stoi(args[2]));
        } else if (args.size() == 2 && args[0] == "select") {
            Select(args[1]);
        } else {
            fmt::print(stderr, "usage: puzzles find FIRST_GAME GAMES | puzzles select FILE\n");
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "puzzles: {}\n", error.what());
        return 1;
    }
}
