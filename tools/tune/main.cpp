// Fits the classic engine's weights to positions from `selfplay generate`, and prints the new weights.cpp.
//
//     tune EPOCHS FORESIGHT GAMES_FILE... > weights.cpp
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include <numbers>

#include <stdexcept>

#include "model.h"

namespace {

using namespace Tune;

constexpr std::size_t BATCH_SIZE = 4096;
constexpr float FIRST_RATE = 1.5f;
// One part in this many is only measured, never learned from.
constexpr int HELD_OUT_PART = 30;

void Fit(Model& model, std::span<const Sample> samples, int epochs) {
    // Two batches' worth leaves at least one full batch for training once the held-out part is
    // gone: of 8192 samples 273 are held out and 7919 remain.
    if (samples.size() < 2 * BATCH_SIZE) throw std::runtime_error("Too few samples");
    const auto heldOut = samples.last(samples.size() / HELD_OUT_PART);
    const auto training = samples.first(samples.size() - heldOut.size());
    fmt::print(stderr, "{} samples, held-out error {:.6f}\n", samples.size(), model.Error(heldOut));
    for (int epoch = 0; epoch < epochs; ++epoch) {
        // Falls along half a cosine towards zero: over 4 epochs the rates are 1.5, 1.28, 0.75 and
        // 0.22.
        const auto rate =
            static_cast<float>(FIRST_RATE * (1 + std::cos(std::numbers::pi * epoch / epochs)) / 2);
        // Only full batches are learned from. With 10000 training samples there are two, and the
        // last 1808 sit out each epoch.
        for (std::size_t first = 0; first + BATCH_SIZE <= training.size(); first += BATCH_SIZE)
            model.Learn(training.subspan(first, BATCH_SIZE), rate);
    }
    fmt::print(stderr, "training error {:.6f}, held-out error {:.6f}\n", model.Error(training),
               model.Error(heldOut));
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) throw std::runtime_error("Usage: tune EPOCHS FORESIGHT GAMES_FILE...");
    // The reader is told the same held-out part as Fit uses, and Fit takes it from the end, so the
    // order of the samples matters.
    const auto samples = ReadSamples(std::span(arguments).subspan(2), std::stof(arguments[1]), HELD_OUT_PART);
    Model model(samples.size());
    Fit(model, samples, std::stoi(arguments[0]));
    // Progress and errors go to stderr, so a redirected stdout holds nothing but the source.
    fmt::print("{}", model.Source());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
