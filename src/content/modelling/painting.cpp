#include "content/modelling/painting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/worker_pool.h"
#include "content/modelling/noise.h"

namespace Content {
namespace {

float DecodeSrgb(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// Fine enough to reach every sRGB byte, the darkest included.
constexpr int ENCODING_STEPS = 4095;

const auto SRGB_BYTES = [] {
    std::array<std::uint8_t, ENCODING_STEPS + 1> bytes{};
    for (int i = 0; i <= ENCODING_STEPS; ++i) {
        const float value = static_cast<float>(i) / ENCODING_STEPS;
        const float encoded =
            value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
        bytes[i] = static_cast<std::uint8_t>(std::lround(encoded * 255));
    }
    return bytes;
}();

// The nearest of `steps` even steps up to 1; the first for a value that is not a number.
int Quantize(float value, float steps) {
    const int halfSteps = static_cast<int>(std::min(std::max(0.0f, value), 1.0f) * steps * 2);
    return (halfSteps + 1) / 2;
}

}  // namespace

glm::vec3 Linear(Base::Color color) {
    return {DecodeSrgb(color.r), DecodeSrgb(color.g), DecodeSrgb(color.b)};
}

Platform::Bitmap::Pixel ToPixel(glm::vec3 linear, float alpha) {
    const auto encode = [](float value) { return SRGB_BYTES[Quantize(value, ENCODING_STEPS)]; };
    return {encode(linear.r), encode(linear.g), encode(linear.b), Quantize(alpha, 255)};
}

Platform::Bitmap PaintBitmap(glm::ivec2 size, const std::function<glm::vec4(glm::vec2)>& colorAt) {
    Platform::Bitmap bitmap(size);
    Base::InParallel(size.y, [&](int y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::vec4 color = colorAt((glm::vec2(x, y) + 0.5f) / glm::vec2(size));
            bitmap.At(x, y) = ToPixel(color, color.a);
        }
    });
    return bitmap;
}

float WoodGrain(glm::vec2 at) {
    // The saw cuts the year rings at a wandering depth, which draws them out into long arches.
    const float wander = Noise(at * glm::vec2(0.7f, 4)) * 9 + Noise(at * glm::vec2(4, 22)) * 0.9f;
    const float years = at.y * 26 + wander;
    const int year = Floor(years);
    const float season = years - static_cast<float>(year);
    const float lateWood = season * season * Ramp(1, 0.82f, season) * (0.7f + 0.8f * Hash(year));
    const float fibres = Noise(at * glm::vec2(9, 330));
    const float streaks = Noise(at * glm::vec2(1.1f, 30) + 40.0f);
    return Base::Clamp01(0.55f * lateWood + 0.27f * fibres + 0.3f * streaks - 0.05f);
}

}  // namespace Content
