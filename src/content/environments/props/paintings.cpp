/*
 * Paints wall hangings as sheets whose colour is worked out point by point: a picture on paper,
 * silk round it and a roller at both ends. A shared mounting turns uv into units from the middle
 * and asks the given picture for a colour only where the paper shows. The landscape is made of
 * noise; the scroll draws glyphs that are rasterized once, when its first point of paper is
 * painted.
 */
#include "content/environments/props/paintings.h"

#include <future>
#include <string>
#include <vector>

#include "content/environments/props/patterns.h"
#include "content/environments/props/surfaces.h"
#include "platform/text/font.h"

namespace Content {
namespace {

constexpr float TEXELS_PER_UNIT = 220;
const glm::vec3 PAPER = Linear(0xE9DDBF), INK = Linear(0x1E2626), CINNABAR = Linear(0xC2452D);

// Misty mountains under a red sun: x is along the painting, and y from 0 at its foot to 1 at its head.
glm::vec3 InkLandscape(glm::vec2 at) {
    constexpr int RANGES = 4;
    glm::vec3 color =
        glm::mix(PAPER, CINNABAR, 0.85f * Ramp(0.046f, 0.04f, glm::distance(at, {0.1f, 0.84f})));
    const float brush = Fractal(at * glm::vec2(34, 14), 3);
    for (int range = 0; range < RANGES; ++range) {
        const float nearness = static_cast<float>(range) / (RANGES - 1);
        // Nearer ranges stand lower: with noise at 0.5, the crest drops from 0.68 for the farthest
        // to 0.21 for the nearest.
        const float crest = 0.42f - 0.47f * nearness + 0.52f * Fractal({at.x * 5, 7.3f * range}, 4);
        const float depth = crest - at.y;
        const float wash = Ramp(0.24f, -0.04f, depth) * (0.45f + 0.5f * nearness) * (0.6f + brush);
        // Mixes towards paper, not towards what is already there, so a near range hides those
        // behind it even where its wash has faded into mist.
        color = glm::mix(color, glm::mix(PAPER, INK, Base::Clamp01(wash)), Ramp(0, 0.005f, depth));
    }
    return color;
}

// `picture` gives the colour at a point, counted from the middle.
template <class Picture>
Sheet Mounted(glm::vec3 centre, glm::vec2 size, float yaw, glm::vec2 margin, Picture picture) {
    const auto pattern = [=](glm::vec3, glm::vec2 uv) -> Coat {
        static const glm::vec3 SILK = Linear(0x66766A), ROLLER = Linear(0x3A2A20);
        const glm::vec2 at = (uv - 0.5f) * size;
        if (std::abs(at.y) > size.y / 2 - 0.03f) return {ROLLER};
        return {Inset(at, size * 0.5f - margin) < 0 ? SILK : picture(at)};
    };
    return {.name = "Painting",
            .surface = Panel(centre, size, yaw),
            .texels = size * TEXELS_PER_UNIT,
            .shadowTexels = 4,
            .pattern = pattern};
}

}  // namespace

Sheet LandscapePainting(glm::vec3 centre, glm::vec2 size, float yaw) {
    return Mounted(centre, size, yaw, {0.14f, 0.11f},
                   [size](glm::vec2 at) { return InkLandscape(at / size.y + glm::vec2(0, 0.5f)); });
}

Sheet CalligraphyScroll(std::u32string_view text, glm::vec3 centre, float yaw) {
    constexpr float EM = 0.2f;
    constexpr glm::vec2 MARGIN{0.03f, 0.09f};
    // Copies the text, because the view may no longer be valid when the deferred call runs.
    const auto write = [text = std::u32string(text)] {
        std::vector<Platform::Glyph> glyphs;
        for (const char32_t character : text)
            glyphs.push_back(Platform::Font::Get(Platform::Typeface::Brush)
                                 .Rasterize(character, EM * TEXELS_PER_UNIT, 0.02f));
        return glyphs;
    };
    const glm::vec2 column(EM, EM * static_cast<float>(text.size()));
    // Deferred, so that the font is left alone until the scroll is painted.
    const auto picture = [=, glyphs = std::async(std::launch::deferred, write).share()](glm::vec2 at) {
        // The centre of the top character: with three characters it is 0.2, then 0 and -0.2.
        float ink = 0, middle = (column.y - EM) / 2;
        for (const Platform::Glyph& glyph : glyphs.get()) {
            const glm::vec2 texel =
                glm::vec2(at.x, middle - at.y) * TEXELS_PER_UNIT + glm::vec2(glyph.size) * 0.5f;
            ink += static_cast<float>(glyph.At(Floor(texel.x), Floor(texel.y))) / 255;
            middle -= EM;
        }
        return glm::mix(PAPER, INK, ink);
    };
    // The extra 0.06 leaves 0.03 of bare paper round the text. Four characters make a scroll of
    // 0.32 by 1.04.
    return Mounted(centre, column + 2.0f * MARGIN + 0.06f, yaw, MARGIN, picture);
}

}  // namespace Content
