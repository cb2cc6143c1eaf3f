/*
 * Fits the weights by gradient descent. For each sample of a batch, Learn asks Predict for the
 * expected points and hands the miss back through Blame to the weights that caused it. Regularise
 * then adds the pull of the prior beliefs, and Step moves each value and clears its gradient.
 * Gradients add up from all these sources, so they must all be in before the first Step. Blame is
 * the derivative of Sum, and Learn's factors are those of Predict: a change to one side needs the
 * same change on the other.
 */
#include "model.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/evaluation/evaluation.h"
#include "engine/evaluation/terms.h"

namespace Tune {

using namespace Sanqo::Classic;

namespace {

// What is believed before any game is seen, which decides the weights of rare features: that a weight is
// small (so that what two terms could equally explain goes to material, which is exempt), that it changes
// little with the phase, and that it is like its neighbours in a smooth table.
// Each belief is given as the difference, in points, that would come as no surprise.
constexpr float USUAL_SIZE = 30;
constexpr float USUAL_CHANGE = 25;
constexpr float USUAL_STEP = 14;

}  // namespace

// With values of 10 and 4 and a stiffness of 0.5 the pull is 3: the first gradient gains 3 and the
// other loses 3. Step goes against the gradient, so the two move together.
void Model::Parameter::Tie(Parameter& other, float stiffness) {
    const float pull = stiffness * (value - other.value);
    gradient += pull;
    other.gradient -= pull;
}

void Model::Parameter::Step(float rate) {
    // The averages reach back over about 10 gradients and 200 squares.
    momentum = std::lerp(momentum, gradient, 0.1f);
    variance = std::lerp(variance, gradient * gradient, 0.005f);
    // Both averages start at zero, and the first ratio would be 0.1 / sqrt(0.005) = 1.41; the
    // clamp holds such steps to the rate. The small constant avoids 0 / 0 for a weight that has
    // had no gradient.
    value -= rate * std::clamp(momentum / (std::sqrt(variance) + 1e-8f), -1.0f, 1.0f);
    gradient = 0;
}

Model::Model(std::size_t sampleCount) : weights(WEIGHT_COUNT), sampleCount(static_cast<float>(sampleCount)) {
    for (int index = 0; index < WEIGHT_COUNT; ++index) {
        weights[index].opening.value = static_cast<float>(WEIGHTS[index].Opening());
        weights[index].ending.value = static_cast<float>(WEIGHTS[index].Ending());
    }
}

float Model::Sum(const std::vector<Feature>& features, float phase) const {
    float opening = 0, ending = 0;
    for (const auto [index, count] : features) {
        opening += weights[index].opening.value * count;
        ending += weights[index].ending.value * count;
    }
    // A phase of 1 is all opening and 0 all ending: 100 and 40 at 0.75 give 85.
    return opening * phase + ending * (1 - phase);
}

void Model::Blame(const std::vector<Feature>& features, float phase, float slope) {
    for (const auto [index, count] : features) {
        weights[index].opening.gradient += slope * phase * count;
        weights[index].ending.gradient += slope * (1 - phase) * count;
    }
}

Model::Prediction Model::Predict(const Sample& sample) const {
    // Cut off at zero, since a negative sum would turn into a positive danger when squared.
    const float red = std::max(Sum(sample.danger[Red], sample.phase), 0.0f);
    const float black = std::max(Sum(sample.danger[Black], sample.phase), 0.0f);
    const float lead = Sum(sample.linear, sample.phase) + (red * red - black * black) / DANGER_DIVISOR;
    // The factor belongs to the side that leads. At a lead of zero the product is zero with
    // either.
    const float usable = sample.usable[lead > 0 ? Red : Black];
    return {{red, black}, usable, ExpectedPoints(lead * usable)};
}

double Model::Error(std::span<const Sample> samples) const {
    double sum = 0;
    for (const Sample& sample : samples) sum += std::pow(Predict(sample).points - sample.target, 2);
    return sum / static_cast<double>(samples.size());
}

// Descends on the cross-entropy, which unlike the squared error still tells a won game from a better one.
void Model::Learn(std::span<const Sample> batch, float rate) {
    for (const Sample& sample : batch) {
        const Prediction prediction = Predict(sample);
        // For a logistic curve the cross-entropy's slope comes down to prediction less target over
        // the scale. A prediction of 0.7 for a won game gives a negative slope, so Step raises the
        // weights that favoured Red. Dividing by the batch's size makes it a mean.
        const float slope =
            (prediction.points - sample.target) / SCORE_SCALE / static_cast<float>(batch.size());
        const float leadSlope = slope * prediction.usable;

        Blame(sample.linear, sample.phase, leadSlope);
        // The square's derivative brings in 2 * danger, and Black's part below is negative as it
        // lowers the lead. A danger cut off at zero passes no blame on.
        Blame(sample.danger[Red], sample.phase, leadSlope * 2 * prediction.danger[Red] / DANGER_DIVISOR);
        Blame(sample.danger[Black], sample.phase, -leadSlope * 2 * prediction.danger[Black] / DANGER_DIVISOR);
    }
    // The springs are added once per batch, not per sample.
    for (const Term& term : Terms::ALL)
        if (term.first != Terms::MATERIAL.first) Regularise(term);
    for (Weight& weight : weights) {
        weight.opening.Step(rate);
        weight.ending.Step(rate);
    }
}

void Model::Regularise(const Term& term) {
    const auto tie = [](Weight& weight, Weight& other, float spring) {
        weight.opening.Tie(other.opening, spring);
        weight.ending.Tie(other.ending, spring);
    };
    // Learn's slope is a mean over samples, so dividing by their number makes a belief weigh once
    // against the whole set. Half the usual difference makes a spring four times as stiff.
    const auto stiffness = [&](float usual) { return 1 / (usual * usual * sampleCount); };
    // A fixed anchor at zero: it collects gradients but is never stepped.
    Weight zero;
    for (int row = 0; row < term.rows; ++row) {
        for (int column = 0; column < term.columns; ++column) {
            Weight& weight = weights[term(row, column)];
            tie(weight, zero, stiffness(USUAL_SIZE));
            weight.opening.Tie(weight.ending, stiffness(USUAL_CHANGE));
            if (term.smoothRows == 0) continue;
            if (column > 0) tie(weight, weights[term(row, column - 1)], stiffness(USUAL_STEP));
            // Ties only to the row before and, above, the column before, so no pair is tied twice.
            // The rows form separate tables: with smoothRows of 3, row 3 begins a new one and is
            // not tied to row 2.
            if (row % term.smoothRows > 0) tie(weight, weights[term(row - 1, column)], stiffness(USUAL_STEP));
        }
    }
}

std::string Model::Source() const {
    constexpr int WEIGHTS_PER_LINE = 9;
    std::string text =
        "// Written by tools/tune from self-play games: see docs/engine.md.\n"
        "#include \"engine/evaluation/terms.h\"\n\n"
        "namespace Sanqo::Classic {\n\n// clang-format off\n"
        "constinit const std::array<Score, WEIGHT_COUNT> WEIGHTS = {{";
    // The array is filled by position alone, so the terms must be listed in the order of their
    // indices and without gaps.
    for (const Term& term : Terms::ALL) {
        text += fmt::format("\n    // {}", term.name);
        // A wide row is broken in half: 10 columns are printed as two lines of 5, while 9 still
        // fit on one.
        const int perLine = term.columns > WEIGHTS_PER_LINE ? (term.columns + 1) / 2 : term.columns;
        for (int index = term.first; index < term.End(); ++index)
            text += fmt::format("{}{{{:4},{:4}}},", (index - term.first) % perLine == 0 ? "\n    " : " ",
                                std::lround(weights[index].opening.value),
                                std::lround(weights[index].ending.value));
    }
    return text + "\n}};\n// clang-format on\n\n}  // namespace Sanqo::Classic\n";
}

}  // namespace Tune
