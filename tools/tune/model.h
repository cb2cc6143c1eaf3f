// The evaluation's formula over real-valued weights, with its gradient and the Adam optimiser.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/evaluation/terms.h"
#include "sample.h"

namespace Tune {

class Model {
public:
    // Starts from the weights that the engine was built with. The more samples, the less beliefs count.
    explicit Model(std::size_t sampleCount);

    // The mean squared error of the expected points.
    double Error(std::span<const Sample> samples) const;
    // One step of at most about `rate` points a weight.
    void Learn(std::span<const Sample> batch, float rate);

    // The text of the engine's weights.cpp.
    std::string Source() const;

private:
    struct Parameter {
        float value = 0, gradient = 0, momentum = 0, variance = 0;

        void Step(float rate);
        // Adds the gradient of a spring between the two values.
        void Tie(Parameter& other, float stiffness);
    };
    struct Weight {
        Parameter opening, ending;
    };
    struct Prediction {
        std::array<float, 2> danger;
        float usable, points;
    };

    float Sum(const std::vector<Feature>& features, float phase) const;
    void Blame(const std::vector<Feature>& features, float phase, float slope);
    void Regularise(const Sanqo::Classic::Term& term);
    Prediction Predict(const Sample& sample) const;

    std::vector<Weight> weights;
    float sampleCount;
};

}  // namespace Tune
