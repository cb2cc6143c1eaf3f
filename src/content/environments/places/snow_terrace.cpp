// A temple terrace above the clouds, on the clear morning after a snowfall. The middle of a slate table has
// been swept, a felt spread and a brazier lit; red plum flowers by the balustrade, and white peaks stand all
// round.
#include "content/environments/places/places.h"
#include "content/environments/props/catalogue.h"
#include "content/set/dimensions.h"

namespace Content {
namespace {

using Base::Random;
using Base::Rgb;

constexpr float TERRACE_Y = -0.66f, CLOUD_Y = -7;
constexpr float TERRACE = 3.4f;                               // From the table to each balustrade.
constexpr float OVERHANG = 0.035f;                            // Of the snow, beyond the table's edge.
constexpr glm::vec2 TABLE{1.02f, 0.94f}, FELT{0.65f, 0.76f};  // Half their sizes.
constexpr Base::Color MARBLE = Rgb(0xC9C8C6), CRAG = Rgb(0x84858C), SNOW = Rgb(0xFAFCFF),
                      PLUM = Rgb(0xE23A52);

Climate WinterMorning() {
    return {.toSun = Bearing(98, 24),
            .sun = {1.6f, 1.08f, 0.6f},
            .sunSpread = 0.008f,
            .skyLight = {0.34f, 0.44f, 0.64f},
            .groundLight = {0.42f, 0.44f, 0.52f},
            .zenith = Linear(0x5A8CD0),
            .horizon = Linear(0xC6D6F0),
            .sunwardHorizon = Linear(0xFFDDBE),
            .clouds = Linear(0xFFF6F0),
            .cloudCover = 0.3f,
            .hazeStart = 7,
            .hazeDepth = 85};
}

// How far a point of the table lies outside the part that has been swept.
float Unswept(glm::vec2 at) {
    constexpr float CORNER = 0.12f;
    const glm::vec2 swept = FELT + glm::vec2(0.06f, 0.05f);
    // Distance to a rectangle whose corners are rounded to a radius of 0.12, negative inside it.
    // The swept part is 0.71 by 0.81, so the point (0.81, 0) gives 0.22 - 0.12 = 0.10; deep
    // inside, the result stops at -0.12.
    const float outside = glm::length(glm::max(glm::abs(at) - swept + CORNER, 0.0f)) - CORNER;
    // A second clearing, round the brazier, teapot and cup: a strip about the line at x = 0.78
    // from z = -0.12 to 0.42. Its half width grows from about 0.11 to 0.16 towards the brazier.
    // Taking the lesser distance joins both clearings into one.
    const float thawed = glm::distance(at, {0.78f, std::clamp(at.y, -0.12f, 0.42f)}) - 0.12f - 0.1f * at.y;
    return std::min(outside, thawed);
}

float SnowOnTable(glm::vec2 at) {
    const float clearOfTheGame = Ramp(0.05f, 0.12f, -Inset(at, {TABLE_HALF_WIDTH, TABLE_HALF_LENGTH}));
    const float depth = (0.028f + 0.025f * Noise(at * 4.0f)) *
                        std::max(Ramp(0, 0.12f, Unswept(at)), Ramp(0.1f, 0.03f, Inset(at, TABLE)));
    // curl runs from 0 at 0.03 inside the edge to 1 at the outer lip, 0.035 beyond it. Cubed, it
    // starts gently and ends steeply. At the lip the depth cancels out, and the snow hangs below
    // the table top by 0.015 plus the noise.
    const float curl = Base::Clamp01((0.03f - Inset(at, TABLE)) / (0.03f + OVERHANG));
    return TABLE_Y + depth * clearOfTheGame -
           curl * curl * curl * (depth + 0.015f + 0.03f * Noise(at * 7.0f));
}

// Its cells crowd towards the edge, where the snow curls over.
glm::vec3 SnowyTable(glm::vec2 uv) {
    const glm::vec2 even = uv * 2.0f - 1.0f;
    // The factor is 1.45 at the centre and 1 at the edge. With 40 cells an even step is 0.05: the
    // first from the centre becomes 0.072, the last 0.008. It must stay 1 at the edge, or the
    // sheet would miss the overhang that SnowOnTable curls.
    const glm::vec2 at = even * (1.45f - 0.45f * even * even) * (TABLE + OVERHANG);
    return {at.x, SnowOnTable(at), at.y};
}

Coat Felt(glm::vec2 at) {
    static const glm::vec3 CRIMSON = Linear(0x5C2629), THREAD = Linear(0xB8925A);
    const float inset = Inset(at, FELT);
    const float embroidery =
        FretBorder(at, FELT - 0.018f, 0.03f) * 0.55f + Line(inset - 0.004f, 0.005f) * 0.7f;
    return Cloth(at, glm::mix(CRIMSON, THREAD, embroidery));
}

Coat TableTop(glm::vec3 position, glm::vec2) {
    static const Tones SLATE(0x666C76, 0x363C48);
    const glm::vec2 at = Plan(position);
    // Unswept also shapes the surface in SnowOnTable, so the white of the pattern falls where the
    // mesh is raised. The second term keeps the table's edge white even beside the brazier.
    const float outside = std::max(Unswept(at), 0.09f - Inset(at, TABLE));
    const float depth = outside * 6 + (Fractal(at * 11.0f, 4) - 0.5f) * 0.6f;
    const Coat slate = SnowedOn(Granite(at, SLATE), at, depth);
    const float onFelt = Ramp(-0.002f, 0.002f, Inset(at, FELT));
    return onFelt > 0 ? Mix(slate, SnowedOn(Felt(at), at, depth - 0.1f), onFelt) : slate;
}

// A line of footprints from the temple door, round the east of the table to the north balustrade.
float Footprints(glm::vec2 at) {
    constexpr float STRIDE = 0.36f;
    const int step = Floor(at.y / STRIDE);
    const float along = (step + 0.5f) * STRIDE;
    // One print lies in the middle of each strip of 0.36 along z, and left and right alternate by
    // the lowest bit of step, which works for negative steps too. For z = 0.5, step is 1 and the
    // print is centred on (1.72, 0.54). A print fades out 1.15 * 0.15 = 0.17 from its centre, less
    // than half a stride, so neighbouring strips need no test.
    const glm::vec2 print(1.62f * Ramp(4.2f, 0.8f, std::abs(along - 0.6f)) + ((step & 1) != 0 ? 0.1f : -0.1f),
                          along);
    return Ramp(1.15f, 0.6f, glm::length((at - print) / glm::vec2(0.07f, 0.15f)));
}

Coat Terrace(glm::vec3 position, glm::vec2) {
    static const Tones FLAGS(0x84878E, 0x4E535E);
    const glm::vec2 at = Plan(position);
    const float drifted =
        Fractal(at * glm::vec2(0.9f, 1.4f), 5) * 2.2f - 1.25f + Ramp(1.3f, 3.0f, glm::length(at)) * 0.9f;
    const float sheltered = Ramp(-0.3f, 0.2f, Inset(at, TABLE));
    // Drifts are capped at 0.7 before the print is taken off. A full print then leaves 0.2 at the
    // most, below the 0.35 at which the paving comes into play; without the cap, deep snow would
    // hide the prints.
    const float depth = std::min(drifted, 0.7f) - 0.5f * Footprints(at) - sheltered;
    if (depth > 0.35f) return SnowedOn({}, at, depth);
    const Coat flags = Flagstones(at, {0.8f, 0.5f}, FLAGS);
    // Thin snow gathers in the joints: a relief of -0.01 adds 0.006 * 45 = 0.27 to a depth of 0.
    // The ramp brings this down to nothing at 0.35, where the shortcut above leaves the flags out.
    return SnowedOn(flags, at, depth - std::min(flags.relief + 0.004f, 0.0f) * 45 * Ramp(0.35f, 0, depth));
}

float Drifts(glm::vec2 at) {
    return TERRACE_Y + Ramp(0.9f, 0, Inset(at, glm::vec2(TERRACE))) * 0.2f * Noise(at * 1.3f);
}

// The mountain falls away on every side but the south, where the temple stands.
float Mountainside(glm::vec2 at) {
    // The level part reaches 4.0 to either side, to z = 3.8 in the north and z = -9.8 in the
    // south. Beyond it the slope steepens: 2 out the ground has dropped by 0.8, 10 out by 12, and
    // about 7 out it goes under the clouds at CLOUD_Y.
    const float beyond = std::max(0.0f, -Inset(at + glm::vec2(0, 3), {TERRACE + 0.6f, TERRACE + 3.4f}));
    return TERRACE_Y - 0.12f - beyond * (0.2f + 0.1f * beyond) +
           std::min(beyond, 1.5f) * (Fractal(at * 0.5f, 2) - 0.5f);
}

Props OnTheTable(Random& random) {
    return Together({
        Brazier().At({0.8f, TABLE_Y, 0.4f}),
        Teapot(CAST_IRON).Scale(0.82f).At({0.785f, TABLE_Y, 0.11f}, 148),
        CupOfTea(CELADON).At({0.745f, TABLE_Y, -0.14f}),
        PlumSprig(random, PLUM).Scale(1.15f).At({-0.83f, TABLE_Y + 0.036f, -0.12f}, -4),
    });
}

Props BlossomsOnTheTable(Random& random) {
    const Props blossom(Finish::Foliage, PlumBlossom(PLUM).Scale(0.04f).Move({0, 0.003f, 0}));
    const auto offTheSnow = [](glm::vec2 at) { return Inset(at, TABLE) < 0.04f || Unswept(at) < 0.06f; };
    return Strew(random, {46, {0.8f, 1.15f}, SnowOnTable, offTheSnow}, [&] { return Props(blossom); });
}

Props PetalsOnTheTerrace(Random& random) {
    const Props petal(Finish::Foliage,
                      Lathe({{0.014f, 0.008f}, {0, 0.003f}}, 5).Scale({1.3f, 1, 1}).Paint(PLUM));
    const auto blownClear = [](glm::vec2 at) { return Noise(at * 0.8f) < 0.4f; };
    return Strew(random, {220, {1.2f, 3.2f}, Drifts, blownClear}, [&] { return Props(petal); });
}

Props Trees(Random& random) {
    // Roots take their height from the function that shapes the Mountainside sheet, so a tree
    // follows when the slope is changed.
    const auto rooted = [](float x, float z) { return glm::vec3(x, Mountainside({x, z}), z); };
    return Together({
        PlumBough(random, 3, 0.04f, PLUM).Scale(2.5f).Turn({0, 0, -22}).At(rooted(-3.3f, 3.9f), -25),
        PlumBough(random, 3, 0.04f, PLUM).Scale(2.2f).Turn({0, 0, 15}).At(rooted(4.0f, -1.2f), 95),
        Pine(random, true).At(rooted(4.2f, 5.4f), 170),
        Pine(random, true).Scale(0.9f).At(rooted(-5.6f, -0.6f), 40),
        Pine(random, true).Scale(1.15f).At(rooted(-4.9f, -5.2f), -20),
        Pine(random, true).Scale(1.1f).At(rooted(5.2f, -4.8f), 200),
    });
}

Props Crags(Random& random) {
    const auto crag = [&] {
        return Boulder(random, glm::vec3(1, 0.9f, 0.8f) * random.Range(0.4f, 0.9f), CRAG, SNOW);
    };
    const auto byTheTemple = [](glm::vec2 at) { return at.y < -TERRACE; };
    return Strew(random, {14, {5.2f, 7}, Mountainside, byTheTemple}, crag);
}

Props Stonework() {
    const auto stool = [](Props top) {
        return DrumStool(Finish::Stone, CRAG).Add(top.Move({0, STOOL_HEIGHT, 0}));
    };
    // Built along the north edge and then turned about the table, so the Move must come first. The
    // south gets no balustrade, as the temple stands there.
    const auto balustrade = [](float side) {
        return StoneBalustrade(2 * TERRACE, 6, MARBLE, true)
            .Move({0, TERRACE_Y, TERRACE - 0.05f})
            .Turn({0, side, 0});
    };
    Props lantern = StoneLantern(CRAG);
    lantern.Add(SnowCap({0.35f, 0.21f, 0.35f}).Move({0, STONE_LANTERN_EAVES + 0.06f, 0}));
    return Together({
        SlabTable(TABLE, TERRACE_Y, CRAG),
        stool(SnowCap({0.27f, 0.11f, 0.27f})).At({0, TERRACE_Y, 1.45f}),
        stool(Cushion(Rgb(0x7A2A2E)).Scale(0.6f)).At({0, TERRACE_Y, -1.45f}),
        balustrade(WEST),
        balustrade(NORTH),
        balustrade(EAST),
        AtCorners({2.35f, TERRACE_Y, 2.7f}, lantern.Scale(0.85f)),
    });
}

Props Temple() {
    Props temple = TempleHall(MARBLE, SNOW);
    for (const float x : {-0.85f, 0.85f})
        temple.Add(HangingLantern(Rgb(0xF0402A), 1.2f, 0.6f).Move({x, 2, -0.35f}));
    return temple.Move({0, TERRACE_Y, TERRACE + 1.1f}).Turn({0, SOUTH, 0});
}

Props Summit() {
    // The order of the list fixes which random numbers each function gets. A new entry that draws
    // belongs at the end, to leave the others unchanged.
    Random random(9);
    return Together({Stonework(), Temple(), OnTheTable(random), BlossomsOnTheTable(random), Trees(random),
                     PetalsOnTheTerrace(random), Crags(random)});
}

}  // namespace

// The key light shares the sun's bearing of 98 but stands at 45 degrees instead of 24, so the
// pieces are lit more from above. Both ranges of peaks have their feet at CLOUD_Y, the level given
// to the sea of clouds, so the three must move together.
Place SnowTerrace() {
    return {
        .climate = WinterMorning(),
        .setLighting = {.key = {Bearing(98, 45), Rgb(0xFFEFDC), 0.8f}, .ambient = Rgb(0x8C929E)},
        .sheets =
            {
                {.name = "Table top",
                 .role = Sheet::Role::Solid,
                 .surface = SnowyTable,
                 .cells = {40, 36},
                 .texels = {1152, 1024},
                 .pattern = TableTop},
                {.name = "Terrace",
                 .surface = Expanse(TERRACE, 1.3f, Drifts),
                 .cells = {24, 24},
                 .texels = {1280, 1280},
                 .shadowTexels = 3,
                 .pattern = Terrace},
                {.name = "Mountainside",
                 .surface = Ring(TERRACE - 0.1f, 20, Mountainside),
                 .cells = {56, 12},
                 .texels = {768, 192},
                 .pattern = [](glm::vec3 at, glm::vec2) { return Snow(Plan(at) * 0.5f); }},
                SnowyPeaks({.distance = 40, .foot = CLOUD_Y, .height = 7.5f, .tallestBearing = -110}),
                SnowyPeaks({.distance = 78, .foot = CLOUD_Y, .height = 14.5f, .tallestBearing = 4}),
                SeaOfClouds(CLOUD_Y),
                SkyDome(WinterMorning()),
            },
        .furnish = Summit,
    };
}

}  // namespace Content
