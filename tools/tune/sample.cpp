#include "sample.h"

#include <cmath>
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
        if (counts[index] == 0) touched.push_back(static_cast<std::uint16_t>(index));
        counts[index] = static_cast<std::int16_t>(counts[index] + count);
    }

    std::vector<Feature> Take() {
        std::vector<Feature> features;
        features.reserve(touched.size());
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
    void Add(Color color, int index, int count) { linear.Add(index, color == Red ? count : -count); }
    void AddDanger(Color color, int index, int count) { danger[color].Add(index, count); }

    Counter linear;
    std::array<Counter, COLOR_COUNT> danger;
};

}  // namespace

float ExpectedPoints(float lead) {
    return 1 / (1 + std::exp(-lead / SCORE_SCALE));
}

Sample ParseSample(std::string_view line, float resultShare) {
    const Board board = ParseFen(line);
    const std::size_t scoreAt = line.find(';'), pointsAt = line.rfind(';');
    if (!board.IsPlayable() || scoreAt == pointsAt)
        throw std::runtime_error("Not a sample: " + std::string(line));
    const float score = std::stof(std::string(line.substr(scoreAt + 1)));
    const float points = std::stof(std::string(line.substr(pointsAt + 1)));

    CountTally tally;
    SurveyBoard(board, tally);
    for (const Square square : board.Occupied()) {
        const Piece piece = board.At(square);
        tally.Add(ColorOf(piece), Terms::MATERIAL(KindOf(piece)), 1);
        tally.Add(ColorOf(piece), PlacementIndex(ColorOf(piece), KindOf(piece), square), 1);
    }
    return {.linear = tally.linear.Take(),
            .danger = {tally.danger[Red].Take(), tally.danger[Black].Take()},
            .endingClass = {EndingClass(board, Red), EndingClass(board, Black)},
            .phase = static_cast<float>(Phase(board)) / OPENING_PHASE,
            .target = std::lerp(ExpectedPoints(score), points, resultShare)};
}

}  // namespace Tune
