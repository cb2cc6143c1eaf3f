/*
 * Paints small pictures in units of the artwork's own size, with the origin in the middle and y
 * running down. Shapes reach the pixels through Wash, which asks for a colour at every pixel, and
 * glyphs and masks through Print, which visits only their rectangle. Both end in Blend, so later
 * calls lie over earlier ones. Outlines are distances, negative inside. Drawing wraps a series of
 * such calls as a sprite that is painted afresh at the pixel size asked for.
 */
#include "content/ui/artwork.h"

#include <algorithm>
#include <cmath>

namespace Content::Ui {

using namespace Platform;

Artwork::Artwork(glm::vec2 size, glm::ivec2 pixels)
    : pixels(pixels),
      pixelsPerUnit(glm::vec2(pixels) / size),
      colors(static_cast<std::size_t>(pixels.x) * pixels.y, Base::Color(1, 1, 1, 0)) {}

void Artwork::Blend(glm::ivec2 pixel, Base::Color color) {
    Base::Color& under = colors[static_cast<std::size_t>(pixel.y) * pixels.x + pixel.x];
    const float alpha = color.a + under.a * (1 - color.a);
    // A clear pixel takes the colour too, so that filtering brings no fringe of another.
    under = {glm::mix(glm::vec3(under), glm::vec3(color), alpha > 0 ? color.a / alpha : 1), alpha};
}

void Artwork::Wash(const std::function<Base::Color(glm::vec2)>& colorAt) {
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            // Measures at the pixel's centre: with 4 pixels across 2 units the first lies at (0.5
            // - 2) / 2 = -0.75.
            Blend({x, y}, colorAt((glm::vec2(x, y) + 0.5f - glm::vec2(pixels) * 0.5f) / pixelsPerUnit));
        }
    }
}

void Artwork::Fill(const Outline& shape, Base::Color color) {
    Wash([&](glm::vec2 at) {
        // A pixel whose centre lies on the outline is half covered, and the edge blends over one
        // pixel. The vertical scale serves both axes, so pixels are expected to be square.
        return Base::Color(glm::vec3(color), color.a * Base::Clamp01(0.5f - shape(at) * pixelsPerUnit.y));
    });
}

void Artwork::Stroke(const Outline& shape, float width, Base::Color color) {
    Fill([&](glm::vec2 at) { return std::abs(shape(at)) - width / 2; }, color);
}

void Artwork::Print(glm::ivec2 size, glm::vec2 fromMiddle, Base::Color color,
                    const std::function<int(int, int)>& coverage) {
    const glm::ivec2 corner = glm::round(glm::vec2(pixels) * 0.5f + fromMiddle);
    // Clipped to the canvas, since Blend does not check its pixel.
    const glm::ivec2 end = glm::min(corner + size, pixels);
    for (int y = std::max(corner.y, 0); y < end.y; ++y) {
        for (int x = std::max(corner.x, 0); x < end.x; ++x) {
            const float covered = static_cast<float>(coverage(x - corner.x, y - corner.y)) / 255;
            Blend({x, y}, {glm::vec3(color), color.a * covered});
        }
    }
}

void Artwork::Write(char32_t character, Typeface typeface, float em, Base::Color color, float weight,
                    glm::vec2 at) {
    const Font& font = Font::Get(typeface);
    const Glyph glyph = font.Rasterize(character, em * pixelsPerUnit.y, weight);
    // Going left by half the advance and down by the midline centres the character on the point.
    // Print then gets a pen on a whole pixel.
    const glm::vec2 pen = (at + glm::vec2(-font.Advance(character) / 2, font.Midline()) * em) * pixelsPerUnit;
    Print(glyph.size, glm::round(pen) + glm::vec2(glyph.bearing.x, -glyph.bearing.y), color,
          [&glyph](int x, int y) { return glyph.At(x, y); });
}

void Artwork::Stamp(const Sprite& mask, float side, Base::Color color, glm::vec2 at) {
    // At least one pixel each way, so that a tiny stamp is never asked for at size zero.
    const Bitmap bitmap = mask.paint(glm::max(glm::round(side * pixelsPerUnit), 1.0f));
    Print(bitmap.size, at * pixelsPerUnit - glm::vec2(bitmap.size) * 0.5f, color,
          [&bitmap](int x, int y) { return bitmap.At(x, y).a; });
}

Bitmap Artwork::Finish() const {
    Bitmap bitmap(pixels);
    std::ranges::transform(colors, bitmap.pixels.begin(),
                           [](Base::Color color) { return Bitmap::Pixel(color * 255.0f + 0.5f); });
    return bitmap;
}

Artwork::Outline Circle(float radius, glm::vec2 center) {
    return [=](glm::vec2 at) { return glm::distance(at, center) - radius; };
}

Artwork::Outline RoundedBox(glm::vec2 size, float radius) {
    return [=](glm::vec2 at) {
        // For a 4 by 2 box with radius 0.5, the point (2, 0) gives past = (0.5, -0.5) and a
        // distance of 0, while the corner (2, 1) gives 0.21, outside. The radius must not exceed
        // half the shorter side.
        const glm::vec2 past = glm::abs(at) - size * 0.5f + radius;
        return glm::length(glm::max(past, 0.0f)) + std::min(std::max(past.x, past.y), 0.0f) - radius;
    };
}

Sprite Drawing(std::string name, glm::vec2 size, std::function<void(Artwork&)> draw) {
    return {std::move(name), size, [size, draw = std::move(draw)](glm::ivec2 pixels) {
                Artwork artwork(size, pixels);
                draw(artwork);
                return artwork.Finish();
            }};
}

}  // namespace Content::Ui
