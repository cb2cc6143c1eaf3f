#include "model.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/evaluation/endings.h"
#include "engine/evaluation/evaluation.h"
#include "engine/evaluation/terms.h"

namespace Tune {

using namespace Sanqo::Classic;

namespace {

// Pulls weights towards zero, so that those of rare features do not fit noise, and so that what two terms
// could equally explain goes to material, which is exempt.
constexpr float WEIGHT_DECAY = 2e-9f;
// Some of a lead always remains, or the search would not care to keep it.
constexpr float MAX_DISCOUNT = FULL_DISCOUNT - 2;

}  // namespace

void Model::Parameter::Step(float rate, float decay) {
    gradient += decay * value;
    momentum = std::lerp(momentum, gradient, 0.1f);
    variance = std::lerp(variance, gradient * gradient, 0.005f);
    value -= rate * std::clamp(momentum / (std::sqrt(variance) + 1e-8f), -1.0f, 1.0f);
    gradient = 0;
}

Model::Model() : weights(WEIGHT_COUNT), discounts(ENDING_CLASSES) {
    for (int index = 0; index < WEIGHT_COUNT; ++index) {
        weights[index].opening.value = static_cast<float>(WEIGHTS[index].Opening());
        weights[index].ending.value = static_cast<float>(WEIGHTS[index].Ending());
    }
    for (int index = 0; index < ENDING_CLASSES; ++index) discounts[index].value = ENDING_DISCOUNTS[index];
}

float Model::Sum(const std::vector<Feature>& features, float phase) const {
    float opening = 0, ending = 0;
    for (const auto [index, count] : features) {
        opening += weights[index].opening.value * count;
        ending += weights[index].ending.value * count;
    }
    return opening * phase + ending * (1 - phase);
}

void Model::Blame(const std::vector<Feature>& features, float phase, float slope) {
    for (const auto [index, count] : features) {
        weights[index].opening.gradient += slope * phase * count;
        weights[index].ending.gradient += slope * (1 - phase) * count;
    }
}

Model::Prediction Model::Predict(const Sample& sample) const {
    const float red = std::max(Sum(sample.danger[Red], sample.phase), 0.0f);
    const float black = std::max(Sum(sample.danger[Black], sample.phase), 0.0f);
    const float lead = Sum(sample.linear, sample.phase) + (red * red - black * black) / DANGER_DIVISOR;
    const int endingClass = sample.endingClass[lead > 0 ? Red : Black];
    const float kept = 1 - discounts[endingClass].value / FULL_DISCOUNT;
    return {{red, black}, lead, kept, ExpectedPoints(lead * kept), endingClass};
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
        const float slope =
            (prediction.points - sample.target) / SCORE_SCALE / static_cast<float>(batch.size());
        const float leadSlope = slope * prediction.kept;
        discounts[prediction.endingClass].gradient -= slope * prediction.lead / FULL_DISCOUNT;
        Blame(sample.linear, sample.phase, leadSlope);
        Blame(sample.danger[Red], sample.phase, leadSlope * 2 * prediction.danger[Red] / DANGER_DIVISOR);
        Blame(sample.danger[Black], sample.phase, -leadSlope * 2 * prediction.danger[Black] / DANGER_DIVISOR);
    }
    for (int index = 0; index < WEIGHT_COUNT; ++index) {
        const float decay = index < Terms::MATERIAL.End() ? 0 : WEIGHT_DECAY;
        weights[index].opening.Step(rate, decay);
        weights[index].ending.Step(rate, decay);
    }
    for (Parameter& discount : discounts) {
        discount.Step(rate / 4, 10 * WEIGHT_DECAY);
        discount.value = std::clamp(discount.value, 0.0f, MAX_DISCOUNT);
    }
    // Ample force against a full defence is no ending. Keeping it undiscounted anchors the scale.
    discounts.back().value = 0;
}

std::string Model::Source() const {
    constexpr int WEIGHTS_PER_LINE = 9;
    std::string text =
        "// Written by tools/tune from self-play games: see docs/engine.md.\n"
        "#include \"engine/evaluation/endings.h\"\n#include \"engine/evaluation/terms.h\"\n\n"
        "namespace Sanqo::Classic {\n\n// clang-format off\n"
        "constinit const std::array<Score, WEIGHT_COUNT> WEIGHTS = {{";
    for (const Term& term : Terms::ALL) {
        text += fmt::format("\n    // {}", term.name);
        const int perLine = term.columns > WEIGHTS_PER_LINE ? (term.columns + 1) / 2 : term.columns;
        for (int index = term.first; index < term.End(); ++index)
            text += fmt::format("{}{{{:4},{:4}}},", (index - term.first) % perLine == 0 ? "\n    " : " ",
                                std::lround(weights[index].opening.value),
                                std::lround(weights[index].ending.value));
    }
    text +=
        "\n}};\n\n// A line for each class of attack.\n"
        "constinit const std::array<std::uint8_t, ENDING_CLASSES> ENDING_DISCOUNTS = {";
    for (int index = 0; index < ENDING_CLASSES; ++index)
        text += fmt::format("{}{:2},", index % (DEFENCE_CLASSES * GUARD_COUNTS) == 0 ? "\n    " : " ",
                            std::lround(discounts[index].value));
    return text + "\n};\n// clang-format on\n\n}  // namespace Sanqo::Classic\n";
}

}  // namespace Tune
