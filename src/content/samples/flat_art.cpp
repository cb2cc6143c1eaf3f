/*
 * Describes the textures for the flat boards: table, board, glow ring, and each piece's face with
 * and without a glow. The constructor only wraps painting functions in textures and runs none of
 * them itself.
 */
#include "content/samples/flat_art.h"

#include "content/modelling/painting.h"
#include "content/set/board_picture.h"
#include "content/set/dimensions.h"

namespace Content {
namespace {

using namespace Platform;

constexpr int PIXELS_PER_SQUARE = 160;
// 160 * 1.25 = 200 pixels, which leaves a margin of 20 on each side of the piece.
constexpr int PIECE_PIXELS = static_cast<int>(PIXELS_PER_SQUARE * FlatArt::PIECE_SPAN);

TextureRef Recipe(std::string name, std::function<Bitmap()> paint) {
    return std::make_shared<Texture>(Texture{std::move(name), std::move(paint)});
}

Bitmap PaintTable() {
    const glm::vec3 pale = Linear(0x40281A), dark = Linear(0x2A180F);
    return PaintBitmap({1536, 1536}, [&](glm::vec2 uv) {
        const float lamplight = 0.25f + 0.75f * Ramp(0.5f, 0.1f, glm::distance(uv, glm::vec2(0.5f)));
        return glm::vec4(glm::mix(pale, dark, WoodGrain(uv * 2.4f)) * lamplight, 1);
    });
}

// A bright line just outside a piece's edge, fading outwards.
Bitmap PaintGlow(glm::vec3 color) {
    return PaintBitmap(glm::ivec2(PIECE_PIXELS), [color](glm::vec2 uv) {
        // The distance beyond the piece's edge, on a scale where half a square is 1. It is
        // negative over the piece.
        const float out = glm::length(uv * 2.0f - 1.0f) * FlatArt::PIECE_SPAN - PIECE_RADIUS;
        const float line = Ramp(0.12f, 0.09f, out), halo = 0.6f * Ramp(0.32f, 0.05f, out);
        return glm::vec4(color, Ramp(-0.03f, 0, out) * glm::max(line, halo));
    });
}

// One pixel laid over another; the channels run to 255.
glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
    // What the top pixel lets through of the bottom one. Colours are not premultiplied, so they
    // are weighted by alpha and divided by the sum; when both pixels are clear that sum is 0, and
    // the top is returned.
    const float showing = bottom.a * (1 - top.a / 255);
    const float alpha = top.a + showing;
    return alpha > 0 ? glm::vec4((glm::vec3(top) * top.a + glm::vec3(bottom) * showing) / alpha, alpha) : top;
}

Bitmap PaintFlatPiece(int face, bool glowing) {
    const Bitmap piece = PaintPiece(face, PIXELS_PER_SQUARE);
    Bitmap picture = PaintGlow(Linear(FlatArt::SELECTION));
    const int margin = (PIECE_PIXELS - PIXELS_PER_SQUARE) / 2;
    for (int y = 0; y < PIECE_PIXELS; ++y) {
        for (int x = 0; x < PIECE_PIXELS; ++x) {
            // Pixel (20, 20) is the piece's (0, 0). Clamping changes a position off the piece,
            // which is how the margin is told apart and left clear.
            const glm::ivec2 at = glm::ivec2(x, y) - margin;
            const bool onPiece = at == glm::clamp(at, 0, PIXELS_PER_SQUARE - 1);
            const glm::vec4 under = onPiece ? piece.At(at.x, at.y) : Bitmap::Pixel(0);
            const glm::vec4 over = picture.At(x, y);
            // Without the glow, the painted ring is overwritten and only lends its size.
            picture.At(x, y) = glowing ? Over(over, under) : under;
        }
    }
    return picture;
}

}  // namespace

FlatArt::FlatArt()
    : table(Recipe("flat table", PaintTable)),
      board(Recipe("flat board", [] { return PaintBoard(PIXELS_PER_SQUARE); })),
      glow(Recipe("flat glow", [] { return PaintGlow(glm::vec3(1)); })) {
    for (int face = 0; face < FACE_COUNT; ++face) {
        // `face` is captured by value, because the function is kept beyond this loop.
        pieces[face] = Recipe("flat piece", [face] { return PaintFlatPiece(face, false); });
        glowingPieces[face] = Recipe("glowing flat piece", [face] { return PaintFlatPiece(face, true); });
    }
}

}  // namespace Content
