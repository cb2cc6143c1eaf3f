/*
 * Builds four lanterns, each made of shapes, a halo and a lamp. The glow of a shade is painted
 * into its vertex colours, brighter than 1 in places, while the lamp is what lights the
 * surroundings. Three of them begin with the same flame helper and add their parts to it; the
 * floating one sets its own halo and lamp. The square ones model one side or corner and repeat it
 * four times round the y axis.
 */
#include "content/environments/props/lanterns.h"

#include <cmath>

#include "content/environments/finishes.h"
#include "content/environments/props/patterns.h"
#include "content/environments/props/plants.h"

namespace Content {
namespace {

using Base::Rgb;
using Platform::Vertex;

constexpr glm::vec3 FLAME{1, 0.56f, 0.22f};
constexpr glm::vec3 GLOW{0.24f, 0.09f, 0.02f};

// `brightness` scales the lamp alone, while `radius` sizes both halo and lamp. The move comes
// last, so that both shift together.
Props Flame(glm::vec3 position, float radius, float brightness) {
    return Props(Finish::Halo, Halo(GLOW, radius * 3))
        .Add(Lamp{{0, 0, 0}, FLAME * brightness, radius})
        .Move(position);
}

// A four-sided shade, brightest in the middle of each pane.
Shape PaperBox(float halfWidth, float height) {
    // Cut into 4 by 4 cells, because the heat is stored per vertex.
    Shape pane = Plane({2 * halfWidth, height}, {4, 4}).Turn({-90, 0, 0}).Move({0, 0, -halfWidth});
    return Around(4, pane.Edit([](Vertex& vertex) {
        // Full heat lies just off the middle of the pane and is nearly gone in the corners, which
        // are 0.67 to 0.74 away.
        const float heat = Ramp(0.75f, 0, glm::distance(vertex.uv, {0.5f, 0.45f}));
        vertex.color =
            glm::vec4(glm::mix(FLAME * glm::vec3(0.8f, 0.65f, 0.5f), {1.7f, 0.92f, 0.4f}, heat), 1);
    }));
}

}  // namespace

Props HangingLantern(Base::Color silk, float cord, float brightness) {
    constexpr int RIBS = 12;
    constexpr float RADIUS = 0.24f, HALF_HEIGHT = 0.2f;
    // Two segments to a rib put vertices on the seams and midway between them, where `rib` below
    // is 0.68 and 1.
    Shape shade = Sphere(1, RIBS * 2).Scale({RADIUS, HALF_HEIGHT, RADIUS}).Paint(silk);
    shade.Edit([](Vertex& vertex) {
        const float heat = Ramp(0.4f, 0, std::abs(vertex.uv.y - 0.47f));
        const float rib = 0.68f + 0.64f * FromRepeat(vertex.uv.x * RIBS, 1);
        vertex.color =
            glm::vec4((glm::vec3(vertex.color) * (0.45f + heat) + FLAME * (0.3f * heat * heat)) * rib, 1);
    });
    const Shape collar =
        Lathe({{0, -0.03f}, {0.1f, -0.03f}, {0.1f, 0.03f}, {0, 0.03f}}, 10).Paint(Rgb(0x9A6A24));
    shade.Add(Shape(collar).Move({0, HALF_HEIGHT, 0})).Add(Shape(collar).Move({0, -HALF_HEIGHT, 0}));
    shade.Add(
        Lathe({{0.035f, -0.5f}, {0.022f, -0.33f}, {0.005f, -0.3f}, {0.005f, -0.2f}}, 6).Paint(Rgb(0x9C2418)));
    // `cord` is measured from the origin, so it must exceed 0.2; a cord of 1 shows 0.8 above the
    // shade.
    shade.Add(Tube({{0, HALF_HEIGHT, 0}, {0, cord, 0}}, {0.007f, 0.007f}, 3).Paint(Rgb(0x24160F)));
    return Flame({0, 0, 0}, RADIUS, brightness).Add(Finish::Luminous, shade);
}

Props FloorLantern(Base::Color timber) {
    constexpr float HALF = 0.17f, FOOT = 0.2f, TOP = 0.85f, MIDDLE = (FOOT + TOP) / 2;
    // Stands on y = 0 and ends 0.06 above TOP. One post per side is enough, as the fourfold copy
    // puts one in each corner.
    Shape side = Box({0.035f, TOP + 0.06f, 0.035f}, 0, 3).Move({HALF, TOP / 2 + 0.03f, HALF});
    for (const float y : {FOOT, TOP}) side.Add(Box({2 * HALF, 0.035f, 0.03f}).Move({0, y, HALF}));
    for (const float y : {FOOT + 0.09f, TOP - 0.09f})
        side.Add(Box({2 * HALF, 0.012f, 0.012f}).Move({0, y, HALF}));
    for (const float x : {-0.1f, 0.1f}) side.Add(Box({0.012f, TOP - FOOT, 0.012f}).Move({x, MIDDLE, HALF}));
    return Flame({0, MIDDLE, 0}, 0.24f, 0.7f)
        .Add(Finish::Timber, Around(4, side).Paint(timber))
        .Add(Finish::Luminous, PaperBox(HALF - 0.01f, TOP - FOOT)
                                   .Add(Plane({2 * HALF, 2 * HALF}).Move({0, 0.25f, 0}).Tint(FLAME * 1.6f))
                                   .Move({0, MIDDLE, 0}));
}

Props StoneLantern(Base::Color stone) {
    constexpr float SILL = 0.78f, EAVES = STONE_LANTERN_EAVES, HALF = 0.15f, MIDDLE = (SILL + EAVES) / 2;
    Shape body = Lathe({{0.3f, 0},
                        {0.3f, 0.1f},
                        {0.3f, 0.1f},
                        {0.13f, 0.18f},
                        {0.105f, 0.4f},
                        {0.125f, 0.62f},
                        {0.29f, 0.71f},
                        {0.29f, 0.71f},
                        {0.29f, SILL},
                        {0.29f, SILL},
                        {0, SILL}},
                       8);
    body.Add(Around(4, Box({0.07f, EAVES - SILL - 0.03f, 0.07f}, 0, 2).Move({HALF, MIDDLE, HALF})));
    body.Add(Moulding({0, 0}, {{0.1f, -0.03f}, {0.35f, 0}, {0.36f, 0.045f}, {0.2f, 0.1f}, {0.05f, 0.23f}}, 4)
                 .Edit([](Vertex& vertex) {
                     // Lifts the corners of the roof and leaves the middle of each side alone,
                     // where x or z is 0; at x = z = 0.36 the lift is 0.07.
                     vertex.position.y += 0.55f * std::abs(vertex.position.x * vertex.position.z);
                 })
                 .Move({0, EAVES, 0}));
    body.Add(Sphere(0.075f, 8).Move({0, EAVES + 0.28f, 0}));
    return Flame({0, MIDDLE, 0}, 0.2f, 0.45f)
        .Add(Finish::Stone, body.Paint(stone))
        .Add(Finish::Luminous, PaperBox(HALF - 0.04f, EAVES - SILL).Move({0, MIDDLE, 0}));
}

Props FloatingLantern() {
    Shape lantern = LotusBloom(Rgb(0xFFD070), Rgb(0xD8402E));
    // The flipped copy is taken before the flame is added, so only the petals are doubled.
    lantern.Add(Shape(lantern).Flip());
    lantern.Add(Lathe({{0.012f, 0.02f}, {0.02f, 0.05f}, {0, 0.11f}}, 6).Tint({3, 1.8f, 0.6f}));
    return Props(Finish::Luminous, lantern)
        .Add(Finish::Halo, Halo(GLOW, 0.13f).Move({0, 0.1f, 0}))
        .Add(Lamp{{0, 0.17f, 0}, FLAME * 0.16f, 0.1f});
}

}  // namespace Content
