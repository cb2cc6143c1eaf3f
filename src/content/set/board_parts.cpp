#include "content/set/board_parts.h"

#include <algorithm>
#include <cmath>

#include "content/modelling/painting.h"
#include "content/modelling/shape.h"
#include "content/set/board_design.h"
#include "content/set/carving.h"

namespace Content {
namespace {

using namespace Platform;

constexpr glm::ivec2 FIELD_PIXELS(1024, 512);  // The grain needs its detail across, not along.
constexpr glm::ivec2 FRAME_PIXELS(1024, 512);
constexpr glm::vec2 FRAME_TIMBER(1.1f, 0.4f);  // Enough to cut the four rails from, side by side.
constexpr int RIVER_PIXELS = 256;
constexpr int RIVER_CELLS = RIVER_CHARACTERS.size();

// A line is a strip this many times its width, with the ink down the middle of its texture. That texture
// changes only across the strip, so a line is filtered by its own width on the screen, and stays as crisp
// at a grazing angle as from above.
constexpr int STRIP_WIDTHS = 4;

MeshData BuildField() {
    return Plane(FIELD_HALF_SIZE * 2.0f, {10, 10});
}

Bitmap PaintField() {
    return PaintBitmap(FIELD_PIXELS, [](glm::vec2 uv) {
        return glm::vec4(FieldWood((uv * 2.0f - 1.0f) * FIELD_HALF_SIZE), 1);
    });
}

// Where the middle of a rail's top outer edge lies in the frame's texture.
glm::vec2 RailOrigin(int rail) {
    return {0.5f, static_cast<float>(rail) / 4 + BOARD_THICKNESS / FRAME_TIMBER.y};
}

// The rail on the -z side of a board of that half size, mitred through the middle of the rounded corners.
Shape Rail(glm::vec2 half, int number) {
    struct Moulding {
        float inset;
        float y;
        float tilt;  // Of the normal, in degrees above the horizon.
        float light;
    };
    constexpr std::array<Moulding, 9> PROFILE{{
        {0.004f, -BOARD_THICKNESS, -35, 0.35f},
        {0, -0.044f, 0, 0.7f},
        {0, -0.038f, 10, 0.9f},
        {0.004f, -0.035f, 45, 0.45f},
        {0, -0.031f, -10, 0.85f},
        {0, -FRAME_BEVEL, 10, 1},
        {0.003f, -0.0045f, 42, 2.0f},
        {FRAME_BEVEL, 0, 86, 1.15f},
        {FRAME_WIDTH, 0, 90, 1},
    }};
    // Along the rail: round the first corner, straight on, and round the second.
    constexpr std::array<glm::vec2, 11> PATH{{{-1, -45},
                                              {-1, -30},
                                              {-1, -15},
                                              {-1, 0},
                                              {-0.4f, 0},
                                              {0, 0},
                                              {0.4f, 0},
                                              {1, 0},
                                              {1, 15},
                                              {1, 30},
                                              {1, 45}}};

    const glm::ivec2 cells(PATH.size() - 1, PROFILE.size() - 1);
    return Grid(cells, [](glm::vec2 uv) { return glm::vec3(uv.x, 0, uv.y); }).Edit([&](Vertex& vertex) {
        const glm::ivec2 knot = glm::round(vertex.uv * glm::vec2(cells));
        const Moulding& moulding = PROFILE[knot.y];
        const float turn = glm::radians(PATH[knot.x].y);
        const float tilt = glm::radians(moulding.tilt);
        const glm::vec2 outwards(std::sin(turn), -std::cos(turn));
        const float radius = std::max(BOARD_CORNER_RADIUS - moulding.inset, 0.0f);
        const glm::vec2 at =
            (half - moulding.inset - radius) * glm::vec2(PATH[knot.x].x, -1) + outwards * radius;

        vertex.position = {at.x, moulding.y, at.y};
        vertex.normal = {outwards.x * std::cos(tilt), std::sin(tilt), outwards.y * std::cos(tilt)};
        vertex.color = glm::vec4(glm::vec3(moulding.light), 1);
        vertex.uv = RailOrigin(number) + glm::vec2(at.x, moulding.y + moulding.inset) / FRAME_TIMBER;
    });
}

MeshData BuildFrame() {
    Shape frame;
    for (int rail = 0; rail < 4; ++rail) {
        const glm::vec2 half =
            rail % 2 == 0 ? BOARD_HALF_SIZE : glm::vec2(BOARD_HALF_LENGTH, BOARD_HALF_WIDTH);
        frame.Add(Rail(half, rail).Turn({0, 90 * rail, 0}));
    }
    return frame;
}

Bitmap PaintFrame() {
    return PaintBitmap(FRAME_PIXELS, [](glm::vec2 uv) {
        const int rail = static_cast<int>(uv.y * 4);
        return glm::vec4(RailWood(rail, (uv - RailOrigin(rail)) * FRAME_TIMBER), 1);
    });
}

MeshData BuildLines() {
    Shape lines;
    for (const Stroke& stroke : BoardStrokes()) {
        const glm::vec2 way = stroke.to - stroke.from;
        const glm::vec2 middle = stroke.from + way / 2.0f;
        lines.Add(Plane({stroke.width * STRIP_WIDTHS, glm::length(way)})
                      .Turn({0, glm::degrees(std::atan2(way.x, way.y)), 0})
                      .Move({middle.x, 0, middle.y})
                      .Paint(Base::Rgb(stroke.color))
                      .Edit([](Vertex& vertex) { vertex.uv.y = 0.5f; }));
    }
    return lines;
}

Bitmap PaintLine() {
    constexpr int INK_PIXELS = 16;
    return PaintBitmap({INK_PIXELS * STRIP_WIDTHS, 1}, [](glm::vec2 uv) {
        return glm::vec4(1, 1, 1, std::abs(uv.x - 0.5f) * STRIP_WIDTHS < 0.5f ? 1 : 0);
    });
}

MeshData BuildRiver() {
    Shape river;
    for (int i = 0; i < RIVER_CELLS; ++i) {
        river.Add(Plane(glm::vec2(RIVER_CHARACTER_SIZE))
                      .Move({RIVER_CHARACTERS[i].x, 0, 0})
                      .Edit([i](Vertex& vertex) {
                          vertex.uv = {(static_cast<float>(i) + vertex.uv.x) / RIVER_CELLS, 1 - vertex.uv.y};
                      }));
    }
    return river;
}

Bitmap PaintRiver() {
    const std::vector<Carving> carvings = CarveRiver(RIVER_PIXELS);
    return PaintBitmap({RIVER_PIXELS * RIVER_CELLS, RIVER_PIXELS}, [&](glm::vec2 uv) {
        const float inCells = uv.x * RIVER_CELLS;
        return carvings[static_cast<int>(inCells)].At({glm::fract(inCells), uv.y});
    });
}

ChessSet::Part MakePart(const std::string& name, MeshData (*build)(), Bitmap (*paint)(), Material material) {
    material.texture = std::make_shared<Texture>(Texture{name, paint});
    return {std::make_shared<Mesh>(Mesh{name, build}), std::make_shared<Material>(std::move(material))};
}

}  // namespace

std::vector<ChessSet::Part> MakeBoardParts() {
    constexpr auto DECAL = Material::Blend::Decal;
    return {MakePart("Field", BuildField, PaintField, {.gloss = 0.3f}),
            MakePart("Frame", BuildFrame, PaintFrame, {.gloss = 0.4f}),
            MakePart("Lines", BuildLines, PaintLine, {.blend = DECAL}),
            MakePart("River", BuildRiver, PaintRiver, {.blend = DECAL})};
}

}  // namespace Content
