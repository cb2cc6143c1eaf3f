/*
 * Turns recorded games into samples for tuning the evaluation's weights. Each position is read
 * with its score, and once its game's result is known, the scores are blended with it from the
 * last position back to the first. The training part is then shuffled, and only after that is each
 * position parsed and reduced to sparse counts of the weights it uses.
 */
#include "sample.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/board/notation.h"
#include "engine/evaluation/endings.h"
#include "engine/evaluation/evaluation.h"
#include "engine/evaluation/survey.h"

namespace Tune {
namespace {

using namespace Sanqo::Classic;

// Adds up the counts of each weight.
class Counter {
public:
    void Add(int index, int count) {
        // An index can be listed twice, when its count returns to zero and then changes again.
        if (counts[index] == 0) touched.push_back(static_cast<std::uint16_t>(index));
        counts[index] = static_cast<std::int16_t>(counts[index] + count);
    }

    std::vector<Feature> Take() {
        std::vector<Feature> features;
        features.reserve(touched.size());
        // Taking a count also zeroes it, so an index listed twice yields one feature, and counts
        // that cancelled out yield none.
        for (const std::uint16_t index : touched)
            if (counts[index] != 0) features.push_back({index, std::exchange(counts[index], 0)});
        features.shrink_to_fit();
        return features;
    }

private:
    std::array<std::int16_t, WEIGHT_COUNT> counts{};
    std::vector<std::uint16_t> touched;
};

struct CountTally {
    // What both sides have alike cancels: two for Red and two for Black add up to 0, and the
    // weight drops out of the sample.
    void Add(Color color, int index, int count) { linear.Add(index, color == Red ? count : -count); }
    void AddDanger(Color color, int index, int count) { danger[color].Add(index, count); }

    Counter linear;
    std::array<Counter, COLOR_COUNT> danger;
};

struct Labelled {
    std::string fen;
    // At first the position's own expected points, and after the blend in ReadGames the final
    // target.
    float target;
};

Sample ToSample(const Labelled& position) {
    const Board board = ParseFen(position.fen);
    if (!board.IsPlayable()) throw std::runtime_error("Not a position: " + position.fen);
    CountTally tally;
    SurveyBoard(board, tally);
    for (const Square square : board.Occupied()) {
        const Piece piece = board.At(square);
        tally.Add(ColorOf(piece), Terms::MATERIAL(KindOf(piece)), 1);
        tally.Add(ColorOf(piece), PlacementIndex(ColorOf(piece), KindOf(piece), square), 1);
    }
    const auto usable = [&](Color leader) {
        return static_cast<float>(UsableLead(board, leader)) / WHOLE_LEAD;
    };
    return {.linear = tally.linear.Take(),
            .danger = {tally.danger[Red].Take(), tally.danger[Black].Take()},
            .usable = {usable(Red), usable(Black)},
            .phase = static_cast<float>(Phase(board)) / OPENING_PHASE,
            .target = position.target};
}

// A game is lines of "FEN;score" and then a line "=points", all for Red. One without its end is dropped.
void ReadGames(const std::string& path, float foresight, std::vector<Labelled>& positions) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    std::vector<Labelled> game;
    // A last line with no newline sets eof and is skipped, as it may have been cut off while being
    // written.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        if (!line.starts_with('=')) {
            const std::size_t end = line.find(';');
            game.push_back({line.substr(0, end), ExpectedPoints(std::stof(line.substr(end + 1)))});
            continue;
        }
        // Walks back from the result, each blend serving as the future of the position before.
        // With foresight 0.5, targets 0.6 and 0.8 and a result of 1, the last becomes 0.9 and the
        // first 0.75. This also empties the game for the next one.
        for (float future = std::stof(line.substr(1)); !game.empty(); game.pop_back()) {
            future = std::lerp(game.back().target, future, foresight);
            positions.push_back({std::move(game.back().fen), future});
        }
    }
}

}  // namespace

// A logistic curve: a lead of 0 gives 0.5, 200 gives about 0.73 and -200 about 0.27.
float ExpectedPoints(float lead) {
    return 1 / (1 + std::exp(-lead / SCORE_SCALE));
}

// The held-out count rounds down: 1059 positions with a heldOutPart of 10 keep the last 105
// unshuffled. heldOutPart must not be 0. The generator has its default seed, so the same input
// gives the same order on each run of a build.
std::vector<Sample> ReadSamples(std::span<const std::string> paths, float foresight, int heldOutPart) {
    std::vector<Labelled> positions;
    for (const std::string& path : paths) ReadGames(path, foresight, positions);
    // Shuffling first lays the samples out in memory in the order that they are learned in.
    std::shuffle(positions.begin(), positions.end() - std::ssize(positions) / heldOutPart, std::mt19937());
    std::vector<Sample> samples(positions.size());
    // Keeps the order, so the held-out samples stay at the end. One unplayable position throws and
    // ends the whole read.
    std::ranges::transform(positions, samples.begin(), ToSample);
    return samples;
}

}  // namespace Tune
