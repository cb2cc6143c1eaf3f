// Fits the classic engine's weights to positions from `selfplay generate`, and prints the new weights.cpp.
//
//     tune EPOCHS RESULT_SHARE SAMPLE_FILE... > weights.cpp
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

#include "model.h"

namespace {

using namespace Tune;

constexpr std::size_t BATCH_SIZE = 8192;
constexpr float FIRST_RATE = 1.5f;
// One part in this many is only measured, never learned from.
constexpr std::size_t HELD_OUT_PART = 30;

std::vector<Sample> ReadSamples(std::span<const std::string> paths, float resultShare) {
    std::vector<std::string> lines;
    for (const std::string& path : paths) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("Cannot read " + path);
        // A last line without its end is still being written.
        for (std::string line; std::getline(file, line) && !file.eof();) lines.push_back(line);
    }
    if (lines.size() < 2 * BATCH_SIZE) throw std::runtime_error("Too few samples");
    // The held-out part stays whole games, at the end. Shuffling before parsing lays the rest out in memory
    // in the order that it is read in.
    std::shuffle(lines.begin(), lines.end() - std::ssize(lines) / HELD_OUT_PART, std::mt19937());
    std::vector<Sample> samples;
    samples.reserve(lines.size());
    for (const std::string& line : lines) samples.push_back(ParseSample(line, resultShare));
    return samples;
}

void Fit(Model& model, std::span<const Sample> samples, int epochs) {
    const auto heldOut = samples.last(samples.size() / HELD_OUT_PART);
    const auto training = samples.first(samples.size() - heldOut.size());
    fmt::print(stderr, "{} samples, held-out error {:.6f}\n", samples.size(), model.Error(heldOut));
    for (int epoch = 0; epoch < epochs; ++epoch) {
        const auto rate =
            static_cast<float>(FIRST_RATE * (1 + std::cos(std::numbers::pi * epoch / epochs)) / 2);
        for (std::size_t first = 0; first + BATCH_SIZE <= training.size(); first += BATCH_SIZE)
            model.Learn(training.subspan(first, BATCH_SIZE), rate);
    }
    fmt::print(stderr, "training error {:.6f}, held-out error {:.6f}\n", model.Error(training),
               model.Error(heldOut));
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) throw std::runtime_error("Usage: tune EPOCHS RESULT_SHARE SAMPLE_FILE...");
    Model model;
    Fit(model, ReadSamples(std::span(arguments).subspan(2), std::stof(arguments[1])),
        std::stoi(arguments[0]));
    fmt::print("{}", model.Source());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
