/*
 * Makes the banners' pictures in code, each requested from SharedSprite by name together with the
 * function that makes it. Square draws shapes with an Artwork, for pictures that need crisp edges,
 * while Haze computes the opacity of white pixels one by one. The name has to tell different
 * pictures apart, so a lettered piece puts its character's number and its paint's red, green and
 * blue into it.
 */
#include "content/game/result_art.h"

#include <fmt/core.h>

#include <cmath>

#include "content/modelling/painting.h"
#include "content/ui/artwork.h"
#include "content/ui/sprites.h"

namespace Content {

using namespace Platform;
using namespace Ui;
using Base::Color;

namespace {

SpriteRef Square(const std::string& name, float side, const std::function<void(Artwork&)>& draw) {
    return SharedSprite(name, [&] { return Drawing(name, glm::vec2(side), draw); });
}

// Soft enough to be stretched, so it is painted once at a small size. `opacity` is given points from -1 to 1.
SpriteRef Haze(const std::string& name, glm::ivec2 pixels, float (*opacity)(glm::vec2)) {
    // The texture keeps `paint` after this function has returned, so it captures the size and the
    // opacity function by value. A uv of 0.25 reaches `opacity` as -0.5.
    return SharedSprite(name, [&] {
        const auto paint = [=] {
            return PaintBitmap(pixels,
                               [=](glm::vec2 uv) { return glm::vec4(1, 1, 1, opacity(uv * 2.0f - 1.0f)); });
        };
        return Sprite{
            .name = name, .size = pixels, .texture = std::make_shared<Texture>(Texture{name, paint})};
    });
}

// In a square of 100 units, lit from above.
void DrawLetterPiece(Artwork& art, char32_t letter, Color paint) {
    // Here y grows downwards: the foot lies 3.5 units below the face, and a cut's glint 0.9 below
    // the cut.
    constexpr float RADIUS = 44, RING = 36;
    constexpr glm::vec2 FACE(0, -2), FOOT(0, 1.5f), CUT(0, 0.9f);
    constexpr Color LIGHT_WOOD = Base::Rgb(0xFCEBC6), DARK_WOOD = Base::Rgb(0xE2B877),
                    SIDE = Base::Rgb(0x9C6A35);
    constexpr Color GLINT = Faded(Base::WHITE, 0.7f);

    art.Wash([=](glm::vec2 at) { return Faded(Base::BLACK, 0.55f * Ramp(48, 39, glm::distance(at, FOOT))); });
    // The foot is as large as the face that is washed over it next, so only a crescent of it stays
    // visible, at the bottom.
    art.Fill(Circle(RADIUS, FOOT), SIDE);
    art.Wash([=](glm::vec2 at) {
        const glm::vec2 from = at - FACE;
        const float rim = Ramp(RADIUS - 6, RADIUS, glm::length(from));
        // Adding the letter's number moves to another part of the grain, so different characters
        // don't share one pattern.
        const float grain = WoodGrain(from * 0.002f + static_cast<float>(letter));
        // Without grain the centre gets 0.35. At the top edge the sum is 0.35 - 0.8 + 0.25 = -0.2,
        // clamped to the light wood, and at the bottom edge 1.4, clamped to the dark.
        const float shade = 0.35f + from.y / RADIUS * (0.3f + 0.5f * rim) + 0.25f * rim + 0.4f * grain;
        return Faded(glm::mix(LIGHT_WOOD, DARK_WOOD, Base::Clamp01(shade)),
                     Ramp(RADIUS + 0.4f, RADIUS - 0.4f, glm::length(from)));
    });
    // The lower wall of a cut catches the light.
    art.Stroke(Circle(RING, FACE + CUT), 2.2f, GLINT);
    // Painted over the glint, which leaves only a sliver of it showing below the line. The letter
    // follows the same order.
    art.Stroke(Circle(RING, FACE), 2.2f, paint);
    // A letter with marks above it is cut smaller and lower, to stay inside the ring.
    const bool hasMarks = letter > U'Z';
    const float em = hasMarks ? 42 : 48;
    const glm::vec2 place = FACE + glm::vec2(0, hasMarks ? 4 : 0);
    art.Write(letter, Typeface::Bold, em, GLINT, 0.015f, place + CUT);
    art.Write(letter, Typeface::Bold, em, paint, 0.015f, place);
}

}  // namespace

SpriteRef LetterPieceSprite(char32_t letter, Color paint) {
    const std::string name =
        fmt::format("piece {} {} {} {}", std::uint32_t{letter}, paint.r, paint.g, paint.b);
    return Square(name, 100, [=](Artwork& art) { DrawLetterPiece(art, letter, paint); });
}

SpriteRef RibbonSprite() {
    // Only x matters, so four rows of pixels are enough. The ribbon is opaque out to 0.72 of the
    // way to each end.
    return Haze("ribbon", {256, 4}, [](glm::vec2 at) { return Ramp(1, 0.72f, std::abs(at.x)); });
}

SpriteRef GlowSprite() {
    return Haze("glow", {128, 128}, [](glm::vec2 at) { return Ramp(1, 0, glm::length(at)); });
}

SpriteRef SunburstSprite() {
    return Haze("sunburst", {384, 384}, [](glm::vec2 at) {
        // Must be a whole number, or the rays would not join where atan2 jumps from half a turn to
        // minus half a turn.
        constexpr float RAYS = 18;
        const float ray = Ramp(-0.25f, 0.45f, std::sin(RAYS * std::atan2(at.y, at.x)));
        const float distance = glm::length(at);
        // The rays melt into a solid core inside 0.4. Both ramps are 0 from a distance of 1, so
        // the picture's square corners stay clear.
        return glm::mix(ray * Ramp(1, 0.1f, distance), 1.0f, Ramp(0.4f, 0, distance));
    });
}

SpriteRef RippleSprite() {
    return Square("ripple", 100, [](Artwork& art) { art.Stroke(Circle(48), 1.6f, Base::WHITE); });
}

SpriteRef PetalSprite() {
    // The lens between two circles.
    return Square("petal", 24, [](Artwork& art) {
        // The larger of two signed distances is the distance to the overlap of the shapes. The
        // lens is 2 * (13 - 6.5) = 13 wide and about 22.5 high, which fits the square of 24.
        art.Fill([left = Circle(13, {-6.5f, 0}),
                  right = Circle(13, {6.5f, 0})](glm::vec2 at) { return std::max(left(at), right(at)); },
                 Base::WHITE);
    });
}

}  // namespace Content
