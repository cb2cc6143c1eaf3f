/*
 * Paints the pieces' wood and faces as functions from a point to a colour, which PaintBitmap turns
 * into pixels. Face picks the picture for a number: a carved character, or the lotus ornament
 * where the character is a blank. The atlas lays out all sixteen pictures for the meshes, while
 * PaintPiece composes one flat image with wood, ring and shadow already shaded. Both go through
 * Face, so a number looks alike in either.
 */
#include "content/set/piece_pictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <string_view>

#include "base/worker_pool.h"
#include "content/modelling/painting.h"
#include "content/set/carving.h"
#include "content/set/dimensions.h"

namespace Content {
namespace {

using Platform::Bitmap;
using Picture = std::function<glm::vec4(glm::vec2 uv)>;

constexpr char32_t FACE_DOWN = U' ';
// The position is the face's number. Apart from the blank no character occurs twice, which lets
// IsRedCharacter tell the side from the first match.
constexpr std::u32string_view CHARACTERS = U"士砲 象將馬車卒仕炮 相帥傌俥兵";
static_assert(CHARACTERS.size() == FACE_COUNT);

constexpr float CHARACTER_EM = 1.27f;
constexpr int FACE_PIXELS = 256;
constexpr int BOXWOOD_PIXELS = 256;

bool IsRed(int face) {
    return face >= FACE_COUNT / 2;
}

glm::vec3 PaintOf(int face) {
    return Linear(IsRed(face) ? RED_PAINT : BLACK_PAINT);
}

glm::vec3 Boxwood(glm::vec2 at) {
    static const glm::vec3 pale = Linear(0xFFF5DA);
    static const glm::vec3 dark = Linear(0xE2C48E);
    return glm::mix(pale, dark, WoodGrain(at * glm::vec2(0.16f, 0.13f) + glm::vec2(3.1f, 1.7f)));
}

// How far a point is from the gilt lines of a lotus: two rounds of eight petals about a seed pod.
float DistanceToLotus(glm::vec2 at) {
    constexpr float PETAL_ANGLE = glm::two_pi<float>() / 8;
    constexpr float POD_RADIUS = 0.15f;
    const float radius = glm::length(at);
    // A petal is what two circles have in common. The result is negative inside it.
    const auto petal = [&, turn = std::atan2(at.y, at.x)](float phase, float middle, float arc,
                                                          float halfWidth) {
        // Folds the point onto the nearest of eight petals, within 22.5 degrees of its axis, and
        // then onto one side of that axis, so that a single arc is enough to measure against. In
        // the front round the circle's centre lies 0.27 below the axis and its top 0.15 above.
        const float angle = std::remainder(turn + phase, PETAL_ANGLE);
        const glm::vec2 local = radius * glm::vec2(std::cos(angle), std::abs(std::sin(angle)));
        return glm::distance(local, {middle, halfWidth - arc}) - arc;
    };
    const float front = petal(0, 0.38f, 0.42f, 0.15f);
    // Inside a front petal -front is positive, which hides the back petals' lines there; the next
    // step hides both rounds behind the pod in the same way.
    const float back = std::max(std::abs(petal(PETAL_ANGLE / 2, 0.5f, 0.36f, 0.2f)), -front);
    const float petals = std::max(std::min(std::abs(front), back), POD_RADIUS - radius);
    return std::min({petals, std::abs(radius - POD_RADIUS), radius - POD_RADIUS / 3});
}

// The back of a face-down piece: gilt on the lacquer of its side.
Picture Ornament(int face, int pixels) {
    constexpr float LINE_HALF_WIDTH = 0.02f;
    constexpr float DISC_RADIUS = 0.94f;
    return [lacquer = Linear(IsRed(face) ? 0xA81A14 : 0x1B2326), gold = Linear(0xE9C26E),
            pixel = 2.0f / static_cast<float>(pixels)](glm::vec2 uv) {
        const glm::vec2 at = uv * 2.0f - 1.0f;
        // The edge blends over a pixel to either side of the line, so it is equally soft at each
        // picture size.
        const float gilt = Ramp(pixel, -pixel, DistanceToLotus(at) - LINE_HALF_WIDTH);
        const float light = 1 - 0.2f * (at.x + at.y);
        return glm::vec4(glm::mix(lacquer, gold, gilt) * light,
                         Ramp(pixel, -pixel, glm::length(at) - DISC_RADIUS));
    };
}

Picture Face(int face, int pixels) {
    const char32_t character = CHARACTERS.at(face);
    if (character == FACE_DOWN) return Ornament(face, pixels);
    return std::bind_front(&Carving::At,
                           Carving(character, pixels, CHARACTER_EM / (2 * FACE_RADIUS), PaintOf(face)));
}

}  // namespace

bool IsRedCharacter(char32_t character) {
    const auto face = CHARACTERS.find(character);
    return character != FACE_DOWN && face != std::u32string_view::npos && IsRed(static_cast<int>(face));
}

Bitmap PaintFaceAtlas() {
    std::array<Picture, FACE_COUNT> faces;
    // Each call writes only its own slot, and the slots are filled before the bitmap is painted
    // from them.
    Base::InParallel(FACE_COUNT, [&](int face) { faces[face] = Face(face, FACE_PIXELS); });
    return PaintBitmap(glm::ivec2(FACE_PIXELS * FACE_ATLAS_COLUMNS), [&](glm::vec2 uv) {
        const glm::vec2 inCells = uv * static_cast<float>(FACE_ATLAS_COLUMNS);
        // uv must stay below 1, or the cell would lie past the last column or row. For (0.3, 0.6)
        // the cell is (1, 2), which is face 9, and the point within it (0.2, 0.4).
        const glm::ivec2 cell = inCells;
        return faces[cell.y * FACE_ATLAS_COLUMNS + cell.x](inCells - glm::vec2(cell));
    });
}

Bitmap PaintBoxwood() {
    return PaintBitmap(glm::ivec2(BOXWOOD_PIXELS),
                       [](glm::vec2 uv) { return glm::vec4(Boxwood(uv * 2.0f - 1.0f), 1); });
}

Bitmap PaintPiece(int face, int pixels) {
    constexpr glm::vec2 TO_LIGHT(-0.45f, -0.89f);
    constexpr glm::vec3 SHADED_SIDE(0.36f, 0.17f, 0.04f);
    const float pixel = 2.0f / static_cast<float>(pixels);
    const int facePixels = Base::RoundToEven(2 * FACE_RADIUS / pixel);
    const Picture picture = Face(face, facePixels);
    const glm::vec3 paint = PaintOf(face);

    return PaintBitmap(glm::ivec2(pixels), [&](glm::vec2 uv) {
        const glm::vec2 at = uv * 2.0f - 1.0f;
        const float radius = glm::length(at);
        const auto within = [&](float edge) { return Ramp(pixel, -pixel, radius - edge); };

        const float shoulder = Ramp(RING_OUTER_RADIUS, PIECE_RADIUS + 0.04f, radius);
        const float facing = glm::dot(at, TO_LIGHT);
        // On the rim away from the light facing nears -0.92 and the shoulder's shade counts by
        // 0.96; towards the light it counts by only 0.14.
        const float turnedAway = shoulder * (0.55f - 0.45f * facing);
        const glm::vec3 wood =
            Boxwood(at) * (0.92f + 0.07f * facing) * glm::mix(glm::vec3(1), SHADED_SIDE, turnedAway);
        const float ring = within(RING_OUTER_RADIUS) - within(RING_INNER_RADIUS);
        const glm::vec4 shadow(0.02f, 0.01f, 0,
                               0.55f * Ramp(0.97f, 0.84f, glm::length(at + TO_LIGHT * 0.035f)));

        const glm::vec4 piece = Over({glm::mix(wood, paint, ring), within(PIECE_RADIUS)}, shadow);
        // Dividing by the face's rounded width, not by 2 * FACE_RADIUS, keeps its pixels the same
        // size as the bitmap's. Beyond the face's square the picture is clear and the piece shows.
        return Over(picture(at / (pixel * static_cast<float>(facePixels)) + 0.5f), piece);
    });
}

}  // namespace Content
