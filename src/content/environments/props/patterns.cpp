/*
 * Computes masks and materials as plain functions of a point on the plane, with nothing carried
 * over between calls. A material turns noise and distances to joints into a colour and a small
 * relief, often from the same values, so that a dark gap is also a low one. Both pavings work out
 * the stone and the distance to its edge and leave the surface to one helper; likewise the framed
 * panel reuses the wood, and the snow cover the snow.
 */
#include "content/environments/props/patterns.h"

#include <array>
#include <cmath>
#include <string_view>

namespace Content {
namespace {

Coat PavingStone(glm::vec2 at, float id, float toEdge, const Tones& tones) {
    const float cleft = Fractal(at * 5.0f + id * 90, 4);
    const float grit = Noise(at * 95.0f);
    // Noise shifts the edge by up to 0.015 either way, which makes it ragged. The result is 0 in
    // the joint and 1 on the stone.
    const float face = Ramp(0.004f, 0.04f, toEdge + (cleft - 0.5f) * 0.03f);
    const glm::vec3 color = tones.At(id * 0.6f + cleft * 0.8f + grit * 0.25f - 0.35f);
    return {color * (0.3f + 0.7f * Ramp(0, 0.5f, face)),
            (face - 1) * 0.012f + (cleft - 0.5f) * 0.02f * face + grit * 0.0007f};
}

}  // namespace

float KeyFret(glm::vec2 at) {
    constexpr std::array<std::string_view, 7> KEY{
        "####### ", "#     # ", "# ### # ", "# #   # ", "# ##### ", "#       ", "########",
    };
    constexpr int ROWS = KEY.size(), COLUMNS = KEY[0].size();
    if (at.y < -0.1f || at.y > 1.1f) return 0;
    const glm::vec2 scaled = at * static_cast<float>(ROWS) - 0.5f;
    const int column = Floor(scaled.x), row = Floor(scaled.y);
    const auto ink = [&](int x, int y) {
        // The mask wraps x round the 8 columns, negative x too (-1 becomes 7), and works only
        // while their number is a power of two.
        return y >= 0 && y < ROWS && KEY[y][x & (COLUMNS - 1)] == '#' ? 1.0f : 0.0f;
    };
    const float right = Ramp(0.25f, 0.75f, scaled.x - column), down = Ramp(0.25f, 0.75f, scaled.y - row);
    return glm::mix(glm::mix(ink(column, row), ink(column + 1, row), right),
                    glm::mix(ink(column, row + 1), ink(column + 1, row + 1), right), down);
}

float FretBorder(glm::vec2 at, glm::vec2 halfSize, float width) {
    const glm::vec2 inside = halfSize - glm::abs(at);
    // The larger distance runs along the band and the smaller across it: for insides of 0.5 and
    // 0.05 and a width of 0.1, the fret is read at (5, 0.5).
    return KeyFret(glm::vec2(std::max(inside.x, inside.y), std::min(inside.x, inside.y)) / width);
}

float WaveCrests(glm::vec2 at) {
    constexpr float RADIUS = 0.56f, ROW = 0.28f, ARC = RADIUS / 4;
    // Each row hides part of those behind it, so the nearest one that covers the point counts.
    for (int row = Floor((at.y - RADIUS) / ROW);; ++row) {
        // The nearest row has a centre within 0.5 to the side and 0.14 up or down, so at most 0.52
        // away. RADIUS has to stay above that, or the loop might not end.
        const float distance =
            glm::length(glm::vec2(FromRepeat(at.x + (row & 1) * 0.5f, 1), at.y - row * ROW));
        if (distance < RADIUS) return Ramp(0.022f, 0.006f, FromRepeat(distance + 0.022f, ARC));
    }
}

Coat Wood(glm::vec2 at, const Tones& tones) {
    const float grain = WoodGrain(at);
    return {tones.At(grain * 1.2f), grain * -0.00015f};
}

Coat FramedPanel(glm::vec2 at, glm::vec2 halfSize, const Tones& panel, const Tones& frame) {
    constexpr float FRAME_WIDTH = 0.075f;
    const glm::vec2 inside = halfSize - glm::abs(at);
    const float inset = Inset(at, halfSize);
    const glm::vec2 turned(at.y, at.x);
    const bool framing = inset < FRAME_WIDTH;
    // Where the nearest edge is a side, the axes are swapped to turn the grain along that member.
    // The 9 takes the frame's grain from another place than the panel's.
    Coat coat = framing ? Wood((inside.x < inside.y ? turned : at) * 1.6f + 9.0f, frame)
                        : Wood(turned * 1.15f, panel);
    // The mitre runs along the diagonal, where both insides are equal, and only in the frame.
    // Where it meets the other joint the sum can exceed 1, hence the clamp.
    const float joint = Line(inset - FRAME_WIDTH, 0.003f) + (framing ? Line(inside.x - inside.y, 0.001f) : 0);
    return Mix(coat, {frame.dark * 0.4f, -0.001f}, Base::Clamp01(joint));
}

Coat Floorboards(glm::vec2 at, float width, const Tones& tones) {
    constexpr float LENGTH = 3.1f;
    const int row = Floor(at.y / width + 0.5f);
    const float along = at.x + Hash(row) * LENGTH;
    const float id = Hash(row, Floor(along / LENGTH + 0.5f));
    const float grain = WoodGrain(at * glm::vec2(0.7f, 0.85f) + id * 50);
    const float face = Ramp(0, 0.011f, std::min(FromRepeat(at.y, width), FromRepeat(along, LENGTH)));
    return {tones.At(grain * 0.85f + id * 0.4f - 0.1f) * (0.25f + 0.75f * face),
            face * 0.003f - grain * 0.0004f};
}

Coat Cloth(glm::vec2 at, glm::vec3 color) {
    const float threads = Noise(at * glm::vec2(230, 22)) + Noise(at * glm::vec2(22, 230));
    return {color * (0.8f + 0.2f * threads), 0.002f + threads * 0.0002f};
}

Coat BambooMat(glm::vec2 at) {
    static const Tones CANE(0xAE966A, 0x7A5E3A);
    constexpr float SLAT = 0.016f;
    const float round = Ramp(0, SLAT * 0.3f, FromRepeat(at.y, SLAT));
    const glm::vec3 color = CANE.At(Hash(Floor(at.y / SLAT)) * 0.6f + Noise(at * glm::vec2(14, 200)) * 0.4f);
    const float thread = Line(FromRepeat(at.x + 0.045f, 0.09f), 0.003f);
    return {color * (0.55f + 0.45f * round) * (1 - 0.7f * thread), 0.003f + round * 0.0008f};
}

Coat Plaster(glm::vec2 at, const Tones& tones) {
    const float mottle = Fractal(at * glm::vec2(2.2f, 1.2f), 4);
    return {tones.At(mottle * 1.4f - 0.3f), mottle * 0.01f};
}

Coat Granite(glm::vec2 at, const Tones& tones) {
    const float cloud = Fractal(at * 3.5f, 5);
    // The second noise is turned by 45 degrees, so that the two grids do not line up.
    const float crystals =
        Noise(at * 210.0f) * 0.6f + Noise(glm::vec2(at.x + at.y, at.x - at.y) * 75.0f) * 0.4f;
    return {tones.At(cloud * 1.2f + crystals * 0.5f - 0.35f), cloud * 0.006f + crystals * 0.0004f};
}

Coat CrazyPaving(glm::vec2 at, const Tones& tones) {
    constexpr float STONE = 0.55f;
    const Cell cell = CellAt(at / STONE + 0.25f * Noise(at * 2.5f));
    const float rounding = 0.035f * glm::dot(cell.offset, cell.offset);
    return PavingStone(at, cell.id, cell.toEdge * STONE - rounding, tones);
}

Coat Flagstones(glm::vec2 at, glm::vec2 size, const Tones& tones) {
    const int row = Floor(at.y / size.y);
    const float along = at.x + (row & 1) * size.x / 2;
    const float toEdge = std::min(FromRepeat(along, size.x), FromRepeat(at.y, size.y));
    return PavingStone(at, Hash(Floor(along / size.x), row), toEdge * 1.5f, tones);
}

Coat Moss(glm::vec2 at) {
    static const Tones GREEN(0x71863C, 0x243A22);
    const float cushions = Fractal(at * 9.0f, 3), fronds = Noise(at * 80.0f);
    return {GREEN.At(1.15f - cushions * 0.6f - fronds * 0.35f - Noise(at * 0.9f) * 0.5f),
            (cushions - 0.5f) * 0.035f + fronds * 0.003f};
}

Coat Snow(glm::vec2 at) {
    const float drifts = Fractal(at * glm::vec2(3, 4), 4), grains = Noise(at * 170.0f);
    const float glitter = Ramp(0.93f, 0.98f, grains);
    return {glm::vec3(0.8f, 0.83f, 0.88f) * (1 + 0.4f * glitter), (drifts - 0.5f) * 0.03f + grains * 0.0005f};
}

Coat SnowedOn(const Coat& bare, glm::vec2 at, float depth) {
    const float crumbs = Noise(at * 260.0f) - 0.5f;
    Coat snow = Snow(at);
    snow.relief = snow.relief * Ramp(0, 0.5f, depth) + 0.012f * Ramp(-0.05f, 0.3f, depth);
    // Dusting starts at a depth of about -0.45 and covers 0.16 at most; halfway, at -0.15, it
    // covers 0.04. From about 0.1 the other term gives full cover.
    const float dusting = Ramp(-0.45f, 0.15f, depth + crumbs * 0.25f);
    return Mix(bare, snow, std::max(0.16f * dusting * dusting, Ramp(-0.05f, 0.1f, depth + crumbs * 0.08f)));
}

}  // namespace Content
