/*
 * Turns one glyph into a carved picture in two stages. The constructor does the slow work once,
 * rasterizing the character into a coverage plane and blurring that into a depth plane; At then
 * only reads the two. Both planes are square and stored row by row, and Sample reads zero outside
 * them, which lets the blur and the lighting reach past the edge.
 */
#include "content/set/carving.h"

#include <algorithm>

#include "content/modelling/painting.h"
#include "platform/text/font.h"

namespace Content {
namespace {

// In ems.
constexpr float EXTRA_WEIGHT = 0.026f;  // The font's hairlines would vanish across the board.
constexpr float WALL_WIDTH = 0.022f;

constexpr glm::vec3 LIT_EDGE(1, 0.93f, 0.76f);
constexpr glm::vec3 SHADED_EDGE(0.1f, 0.04f, 0.01f);

}  // namespace

// Dividing by the joint opacity keeps the alpha straight: half over half gives 0.75, with two
// thirds of the colour from the top.
glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return {glm::mix(glm::vec3(bottom), glm::vec3(top), alpha > 0 ? top.a / alpha : 0), alpha};
}

Carving::Carving(char32_t character, int pixels, float em, glm::vec3 paint)
    : side(pixels),
      wall(std::max(1, Base::RoundToEven(WALL_WIDTH * em * static_cast<float>(pixels)))),
      paint(paint) {
    const Platform::Glyph glyph = Platform::Font::Get(Platform::Typeface::Brush)
                                      .Rasterize(character, em * static_cast<float>(side), EXTRA_WEIGHT);
    const glm::ivec2 corner = (side - glyph.size) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            coverage.push_back(static_cast<float>(glyph.At(x - corner.x, y - corner.y)) / UINT8_MAX);
        }
    }
    // A pass along each axis equals one square window of 2 * wall + 1 pixels a side, and turns a
    // stroke's hard edge into a slope of that width.
    depth = Blurred(Blurred(coverage, {1, 0}, wall), {0, 1}, wall);
}

glm::vec4 Carving::At(glm::vec2 uv) const {
    const glm::ivec2 at = glm::floor(uv * static_cast<float>(side));
    const glm::ivec2 toLight(-(wall + 1) / 2, -wall);
    // Positive on the walls that face the light, which are those further from it.
    const float facing = Sample(depth, at + toLight) - Sample(depth, at - toLight);

    // The lip lies under the cut, so it shows only where coverage falls short of 1; on level
    // ground facing is 0 and the lip is clear.
    const glm::vec4 lip = facing > 0 ? glm::vec4(LIT_EDGE, facing) : glm::vec4(SHADED_EDGE, -0.55f * facing);
    const glm::vec3 cut = paint * (0.92f + 0.85f * facing) + LIT_EDGE * (0.05f * Ramp(0.3f, 1, facing));
    return Over({cut, Sample(coverage, at)}, lip);
}

float Carving::Sample(const std::vector<float>& plane, glm::ivec2 at) const {
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < side && at.y < side;
    return inside ? plane[static_cast<std::size_t>(at.y) * side + at.x] : 0;
}

std::vector<float> Carving::Blurred(const std::vector<float>& plane, glm::ivec2 along, int reach) const {
    std::vector<float> blurred;
    blurred.reserve(plane.size());
    for (glm::ivec2 at(0); at.y < side; ++at.y) {
        for (at.x = 0; at.x < side; ++at.x) {
            float sum = 0;
            for (int step = -reach; step <= reach; ++step) sum += Sample(plane, at + along * step);
            blurred.push_back(sum / static_cast<float>(2 * reach + 1));
        }
    }
    return blurred;
}

}  // namespace Content
