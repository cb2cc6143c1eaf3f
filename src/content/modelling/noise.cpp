/*
 * Turns one table of hashed values, filled at startup, into smooth noise, layered noise and
 * irregular cells. Sample blends the four table entries around a point; Fractal and Ridges add up
 * several samples through SumOctaves, while CellAt reads the table directly as cell centres and
 * ids. The same point gives the same value on every call.
 */
#include "content/modelling/noise.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace Content {
namespace {

// One row and column more than the period, so that a square's far corners need no wrapping.
constexpr int STRIDE = NOISE_PERIOD + 1;

// The remainder makes the extra row and column repeat the first ones, so the noise joins up at the
// period.
const auto LATTICE = [] {
    std::array<float, std::size_t{STRIDE} * STRIDE> values{};
    for (int y = 0; y < STRIDE; ++y) {
        for (int x = 0; x < STRIDE; ++x) values[y * STRIDE + x] = Hash(x % NOISE_PERIOD, y % NOISE_PERIOD);
    }
    return values;
}();

inline float Sample(glm::vec2 at) {
    const int x = Floor(at.x), y = Floor(at.y);
    const glm::vec2 within = at - glm::vec2(x, y);
    // Flattens the slope at lattice points, so that squares meet without a crease: 0.25 becomes
    // 0.15625.
    const glm::vec2 t = within * within * (3.0f - 2.0f * within);
    // The mask wraps negative places too, -1 to 255, but only while NOISE_PERIOD is a power of
    // two.
    const float* corner = &LATTICE[(y & (NOISE_PERIOD - 1)) * STRIDE + (x & (NOISE_PERIOD - 1))];
    const float near = corner[0] + (corner[1] - corner[0]) * t.x;
    const float far = corner[STRIDE] + (corner[STRIDE + 1] - corner[STRIDE]) * t.x;
    return near + (far - near) * t.y;
}

// Each octave is turned against the last, which hides the lattice.
template <class Layer>
float SumOctaves(glm::vec2 at, int octaves, Layer layer) {
    // Dividing by the total weight keeps the sum in the range of one layer. At least one octave is
    // needed, or this is 0 / 0.
    float sum = 0, total = 0, weight = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * layer(Sample(at));
        total += weight;
        weight *= 0.5f;
        // Doubles the frequency and turns by about 37 degrees; the offset keeps the octaves from
        // lining up at the origin.
        at = {1.6f * at.x - 1.2f * at.y + 17.3f, 1.2f * at.x + 1.6f * at.y + 5.9f};
    }
    return sum / total;
}

}  // namespace

float Noise(glm::vec2 at) {
    return Sample(at);
}

float Fractal(glm::vec2 at, int octaves) {
    return SumOctaves(at, octaves, [](float value) { return value; });
}

float Ridges(glm::vec2 at, int octaves) {
    // Folds the value at one half, where the crest lies: 0.5 gives 1, while 0.25 and 0.75 both
    // give 0.5.
    return SumOctaves(at, octaves, [](float value) { return 1 - std::abs(2 * value - 1); });
}

Cell CellAt(glm::vec2 at) {
    struct Centre {
        glm::vec2 offset{0};
        float distanceSquared = 100;
        const float* values = nullptr;
    } nearest, second;

    const int column = Floor(at.x), row = Floor(at.y);
    for (int y = row - 1; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) {
            // Three neighbouring entries serve each square, two for the centre and one for the id.
            // 64 squares thus need 192 of the 257 columns, and the pattern repeats every 64 units.
            const float* values = &LATTICE[(y & 63) * STRIDE + (x & 63) * 3];
            // The centre stays 0.1 inside its square, so any two centres are at least 0.2 apart
            // and the division at the end is never by zero.
            const glm::vec2 offset = at - glm::vec2(x, y) - (0.1f + 0.8f * glm::vec2(values[0], values[1]));
            const Centre centre{offset, glm::dot(offset, offset), values};
            if (centre.distanceSquared >= second.distanceSquared) continue;
            // The newcomer takes second place first; if it is the nearest, the swap moves the old
            // nearest down to second.
            second = centre;
            if (second.distanceSquared < nearest.distanceSquared) std::swap(nearest, second);
        }
    }
    // Measures to the line midway between the two centres. With centres 1 apart and the point 0.3
    // along, (0.49 - 0.09) / 2 = 0.2, which is 0.5 - 0.3.
    const float apart = glm::distance(nearest.offset, second.offset);
    return {nearest.values[2], (second.distanceSquared - nearest.distanceSquared) / (2 * apart),
            nearest.offset};
}

}  // namespace Content
