#include "platform/motion/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;  // Overshoots by a tenth.

// The In form of each family, in the order of Ease; the other two forms are its reflections.
constexpr std::array<float (*)(float), 7> EASE_IN{
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); },
};

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = EASE_IN.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace Platform
