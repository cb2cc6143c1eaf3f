/*
 * Paints the board from above into one bitmap, a pixel at a time: bare wood, then the strokes,
 * then the river's characters, each laid over the colour so far. The edges of the board and its
 * strokes are softened over a pixel either way, so the softening follows the scale asked for.
 */
#include "content/set/board_picture.h"

#include <algorithm>
#include <cmath>

#include "content/modelling/painting.h"
#include "content/set/board_design.h"

namespace Content {
namespace {

// The bare wood, with the bevel lit from the top left. `pixel` is a pixel's side.
glm::vec4 Woodwork(glm::vec2 at, float pixel) {
    const glm::vec2 pastField = glm::abs(at) - FIELD_HALF_SIZE;
    if (std::max(pastField.x, pastField.y) < 0) return {FieldWood(at), 1};

    const bool onSideRail = pastField.x > pastField.y;
    const glm::vec2 pastCore = glm::max(glm::abs(at) - BOARD_HALF_SIZE + BOARD_CORNER_RADIUS, 0.0f);
    // 0 at the rounded outer edge, growing inwards up to the corner radius, and negative outside,
    // where the alpha below drops to 0.
    const float inset = BOARD_CORNER_RADIUS - glm::length(pastCore);
    const bool facesLight = onSideRail ? at.x < 0 : at.y > 0;
    const float light = 1 + Ramp(FRAME_BEVEL, 0, inset) * (facesLight ? 1.2f : -0.7f);
    // Odd numbers go to the side rails, as RailWood expects of the long ones: bottom 0, right 1,
    // top 2, left 3.
    const int rail = (onSideRail ? 1 : 0) + (facesLight ? 2 : 0);
    const glm::vec2 onRail =
        onSideRail ? glm::vec2(at.y, FRAME_WIDTH - pastField.x) : glm::vec2(at.x, FRAME_WIDTH - pastField.y);
    return {RailWood(rail, onRail) * light, Ramp(-pixel, pixel, inset)};
}

// A stroke made ready to be asked about a million times.
struct InkedStroke {
    // The two ends must differ, as a stroke of no length has no direction to normalize.
    explicit InkedStroke(const Stroke& stroke)
        : middle((stroke.from + stroke.to) / 2.0f),
          along(glm::normalize(stroke.to - stroke.from)),
          halfSize(glm::distance(stroke.from, stroke.to) / 2, stroke.width / 2),
          color(Linear(stroke.color)) {}

    // Negative inside the stroke. The larger of the two overshoots counts, lengthwise or sideways,
    // which gives the ends square corners.
    float DistanceTo(glm::vec2 at) const {
        const glm::vec2 offset = at - middle;
        return std::max(std::abs(glm::dot(offset, along)) - halfSize.x,
                        std::abs(offset.x * along.y - offset.y * along.x) - halfSize.y);
    }

    glm::vec2 middle;
    glm::vec2 along;
    glm::vec2 halfSize;
    glm::vec3 color;
};

}  // namespace

Platform::Bitmap PaintBoard(int pixelsPerSquare) {
    const float pixel = SQUARE / static_cast<float>(pixelsPerSquare);
    const std::vector<Stroke> design = BoardStrokes();
    const std::vector<InkedStroke> strokes(design.begin(), design.end());
    const std::vector<Carving> river = CarveRiver(Base::RoundToEven(RIVER_CHARACTER_SIZE / pixel));

    return PaintBitmap(glm::round(BOARD_HALF_SIZE * 2.0f / pixel), [&](glm::vec2 uv) {
        const glm::vec2 at = (uv * 2.0f - 1.0f) * BOARD_HALF_SIZE * glm::vec2(1, -1);
        glm::vec4 color = Woodwork(at, pixel);
        for (const InkedStroke& stroke : strokes) {
            const float distance = stroke.DistanceTo(at);
            // From one pixel outwards the ramp is 0, so blending would change nothing.
            if (distance < pixel) color = Over({stroke.color, Ramp(pixel, -pixel, distance)}, color);
        }
        // Only the river's band holds characters, so the other rows skip the loop.
        for (std::size_t i = 0; std::abs(at.y) < SQUARE / 2 && i < river.size(); ++i) {
            color = Over(
                river[i].At(glm::vec2(at.x - RIVER_CHARACTERS[i].x, -at.y) / RIVER_CHARACTER_SIZE + 0.5f),
                color);
        }
        return color;
    });
}

}  // namespace Content
