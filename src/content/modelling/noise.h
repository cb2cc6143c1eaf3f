// Repeatable randomness over the plane, for grain, stone, clouds and hills. Every value is in [0, 1].
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace Content {

// Rounds down, several times faster than std::floor does without SSE4.
constexpr int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - (value < static_cast<float>(whole) ? 1 : 0);
}

// An unrelated value for each pair of whole numbers.
constexpr float Hash(int x, int y = 0) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(x) * 0x9E3779B1 + static_cast<std::uint32_t>(y) * 0x85EBCA77;
    bits = (bits ^ (bits >> 15) ^ 0x5BD1E995) * 0x2C1B3C6D;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39;
    return static_cast<float>(static_cast<int>(bits >> 8)) * 0x1p-24f;
}

// Smooth hills and hollows about one unit wide. It repeats every NOISE_PERIOD units.
inline constexpr int NOISE_PERIOD = 256;
float Noise(glm::vec2 at);

// Noise with finer and fainter layers on top; mostly between 0.25 and 0.75.
float Fractal(glm::vec2 at, int octaves);

// Like Fractal, but with sharp crests.
float Ridges(glm::vec2 at, int octaves);

// The plane broken into irregular cells about one unit wide, like crazy paving.
struct Cell {
    float id;          // The same all over one cell.
    float toEdge;      // The distance to the nearest other cell.
    glm::vec2 offset;  // From the cell's centre.
};
Cell CellAt(glm::vec2 at);

}  // namespace Content
