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

constexpr float TERRACE_Y = -0.66f, TERRACE = 3.4f, CLOUD_Y = -7, OVERHANG = 0.035f;
constexpr glm::vec2 TABLE{1.02f, 0.94f}, FELT{0.65f, 0.76f};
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

// Snow lies on a surface where `depth` is above 0, and thins out to a dusting beside that.
Coat SnowedOn(const Coat& bare, glm::vec2 at, float depth) {
    const float crumbs = Noise(at * 260.0f) - 0.5f;
    Coat snow = Snow(at);
    snow.relief = snow.relief * Ramp(0, 0.5f, depth) + 0.012f * Ramp(-0.05f, 0.3f, depth);
    const float dusting = Ramp(-0.45f, 0.15f, depth + crumbs * 0.25f);
    return Mix(bare, snow, std::max(0.16f * dusting * dusting, Ramp(-0.05f, 0.1f, depth + crumbs * 0.08f)));
}

// How far a point of the table lies outside the part that has been swept.
float Unswept(glm::vec2 at) {
    constexpr float CORNER = 0.12f;
    const glm::vec2 swept = FELT + glm::vec2(0.06f, 0.05f);
    const float outside = glm::length(glm::max(glm::abs(at) - swept + CORNER, 0.0f)) - CORNER;
    const float thawed = glm::distance(at, {0.78f, std::clamp(at.y, -0.12f, 0.42f)}) - 0.12f - 0.1f * at.y;
    return std::min(outside, thawed);
}

float SnowOnTable(glm::vec2 at) {
    const float clearOfTheGame = Ramp(0.05f, 0.12f, -Inset(at, {TABLE_HALF_WIDTH, TABLE_HALF_LENGTH}));
    const float depth = (0.028f + 0.025f * Noise(at * 4.0f)) *
                        std::max(Ramp(0, 0.12f, Unswept(at)), Ramp(0.1f, 0.03f, Inset(at, TABLE)));
    const float curl = Base::Clamp01((0.03f - Inset(at, TABLE)) / (0.03f + OVERHANG));
    return TABLE_Y + depth * clearOfTheGame -
           curl * curl * curl * (depth + 0.015f + 0.03f * Noise(at * 7.0f));
}

// Its cells crowd towards the edge, where the snow curls over.
glm::vec3 SnowyTable(glm::vec2 uv) {
    const glm::vec2 even = uv * 2.0f - 1.0f;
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
    const float depth = std::min(drifted, 0.7f) - 0.5f * Footprints(at) - sheltered;
    if (depth > 0.35f) return SnowedOn({}, at, depth);
    const Coat flags = Flagstones(at, {0.8f, 0.5f}, FLAGS);
    return SnowedOn(flags, at, depth - std::min(flags.relief + 0.004f, 0.0f) * 45 * Ramp(0.35f, 0, depth));
}

float Drifts(glm::vec2 at) {
    return TERRACE_Y + Ramp(0.9f, 0, Inset(at, glm::vec2(TERRACE))) * 0.2f * Noise(at * 1.3f);
}

// The mountain falls away on every side but the south, where the temple stands.
float Mountainside(glm::vec2 at) {
    const float beyond = std::max(0.0f, -Inset(at + glm::vec2(0, 3), {TERRACE + 0.6f, TERRACE + 3.4f}));
    return TERRACE_Y - 0.12f - beyond * (0.2f + 0.1f * beyond) +
           std::min(beyond, 1.5f) * (Fractal(at * 0.5f, 2) - 0.5f);
}

// Dark ribs of rock run down between the snowfields; `scale` is the width of one.
Coat SnowAndRock(glm::vec3 position, float scale) {
    static const Tones ROCK(0x6C7086, 0x39425C);
    const glm::vec2 at = Plan(position) / scale;
    const float ribs = Ridges(at, 4);
    const float strata = Fractal(at * 7.0f + position.y / scale * 5, 3);
    return {glm::mix(glm::vec3(0.74f, 0.76f, 0.82f), ROCK.At(strata), Ramp(1.2f, 1.28f, ribs + strata)),
            ribs * scale * 0.3f};
}

Coat Clouds(glm::vec3 position, glm::vec2) {
    const float billows = Fractal(Plan(position) * 0.16f, 4);
    return {glm::vec3(0.5f), billows * 4,
            glm::mix(glm::vec3(0.12f, 0.17f, 0.26f), {0.5f, 0.45f, 0.44f}, Ramp(0.25f, 0.75f, billows))};
}

// A ring of peaks that rise out of the clouds, to a crest at that distance. One towers over the rest.
Sheet Peaks(float distance, float height, float tallestBearing) {
    const float depth = distance * 0.3f;
    const auto lie = [=, tallest = Plan(Bearing(tallestBearing))](glm::vec2 at) {
        const glm::vec2 out = glm::normalize(at);
        const float massif = std::max(Ramp(0.3f, 1.1f, Ridges(out * 2.6f + distance, 2)),
                                      1.2f - 2.6f * glm::distance(out, tallest));
        const float flank = 1 - std::abs(glm::length(at) - distance) / depth;
        return CLOUD_Y - 0.5f +
               height * flank * (0.05f + massif) * (0.6f + 0.5f * Ridges(at * 11.0f / distance, 2));
    };
    const auto pattern = [=](glm::vec3 at, glm::vec2 uv) {
        const Coat peak = SnowAndRock(at, distance / 13);
        Coat mist = Clouds(at, uv);
        mist.relief = peak.relief;
        return Mix(peak, mist, Ramp(CLOUD_Y + height * 0.35f, CLOUD_Y, at.y));
    };
    return {.name = "Peaks",
            .role = Sheet::Role::Distant,
            .surface = Ring(distance - depth, distance + depth * 0.2f, lie),
            .cells = {240, 7},
            .texels = {3072, 128},
            .pattern = pattern};
}

// Its front, with lamplight behind the lattice doors; it faces -z.
Props Temple() {
    constexpr int BAYS = 3;
    constexpr float BAY = 1.7f, STEP = 0.14f, DADO = 0.75f, EAVES = 2.9f;
    Props temple(
        Finish::Stone,
        Box({BAYS * BAY + 1, 2 * STEP + 0.4f, 4}, 0.02f, 8).Move({0, STEP - 0.2f, 1.4f}).Paint(MARBLE));
    temple.Add(Finish::Stone, Box({BAY, STEP, 0.5f}, 0.02f, 3).Move({0, STEP / 2, -0.8f}).Paint(MARBLE));
    for (int bay = 0; bay < BAYS; ++bay) {
        Shape doors = Wainscot({BAY, DADO}, 4).Tint(Linear(VERMILION));
        doors.Add(Lattice({BAY - 0.2f, EAVES - DADO}, 0.42f, 0.028f).Paint(VERMILION).Move({0, DADO, 0}));
        const Shape paper =
            Plane({BAY, EAVES}).Turn({-90, 0, 0}).Move({0, EAVES / 2, 0.04f}).Paint(Rgb(0xF2C88A));
        temple.Add(Props(Finish::Timber, doors)
                       .Add(Finish::Luminous, paper)
                       .Move({BAY * (bay - 1), 2 * STEP, 0.3f}));
    }
    for (int post = 0; post <= BAYS; ++post)
        temple.Add(Column(EAVES, VERMILION).Scale(1.2f).Move({BAY * (post - 1.5f), 2 * STEP, 0.2f}));
    for (const float x : {-BAY / 2, BAY / 2})
        temple.Add(HangingLantern(Rgb(0xF0402A), 1.2f, 0.6f).Move({x, 2.0f, -0.35f}));
    temple.Add(Finish::Matt,
               Box({BAYS * BAY, EAVES + 0.5f, 3}, 0, 3).Move({0, EAVES / 2, 1.9f}).Paint(VERMILION));
    return temple.Add(Roof(4, 5, 2.4f, SNOW).Move({0, EAVES + 0.25f, 1.9f}));
}

Props OnTheTable(Random& random) {
    const auto fallen = [] {
        return Props(Finish::Foliage, PlumBlossom(PLUM).Scale(0.04f).Move({0, 0.003f, 0}));
    };
    Props things = Brazier().At({0.8f, 0, 0.4f});
    things.Add(Teapot(CAST_IRON).Scale(0.82f).At({0.785f, 0, 0.11f}, 148))
        .Add(CupOfTea(CELADON).At({0.745f, 0, -0.14f}));
    things.Add(PlumSprig(random, PLUM).Scale(1.15f).At({-0.83f, 0.036f, -0.12f}, -4));
    things.Move({0, TABLE_Y, 0});
    const auto inTheWay = [](glm::vec2 at) { return Inset(at, TABLE) < 0.04f || Unswept(at) < 0.06f; };
    return things.Add(Strew(random, {46, {0.8f, 1.15f}, SnowOnTable, inTheWay}, fallen));
}

Props Trees(Random& random) {
    const auto rooted = [](float x, float z) { return glm::vec3(x, Mountainside({x, z}), z); };
    Props trees =
        PlumBough(random, 3, 0.04f, PLUM).Scale(2.5f).Turn({0, 0, -22}).At(rooted(-3.3f, 3.9f), -25);
    trees.Add(PlumBough(random, 3, 0.04f, PLUM).Scale(2.2f).Turn({0, 0, 15}).At(rooted(4.0f, -1.2f), 95));
    trees.Add(Pine(random, true).At(rooted(4.2f, 5.4f), 170));
    trees.Add(Pine(random, true).Scale(0.9f).At(rooted(-5.6f, -0.6f), 40));
    trees.Add(Pine(random, true).Scale(1.15f).At(rooted(-4.9f, -5.2f), -20));
    trees.Add(Pine(random, true).Scale(1.1f).At(rooted(5.2f, -4.8f), 200));
    const auto petal = [] {
        return Props(Finish::Foliage,
                     Lathe({{0.014f, 0.008f}, {0, 0.003f}}, 5).Scale({1.3f, 1, 1}).Paint(PLUM));
    };
    return trees.Add(Strew(
        random, {220, {1.2f, 3.2f}, Drifts, [](glm::vec2 at) { return Noise(at * 0.8f) < 0.4f; }}, petal));
}

Props Summit() {
    Random random(9);
    Props summit = SlabTable(TABLE, TERRACE_Y, CRAG).Add(OnTheTable(random));
    summit.Add(DrumStool(Finish::Stone, CRAG)
                   .Add(SnowCap({0.27f, 0.11f, 0.27f}).Move({0, STOOL_HEIGHT, 0}))
                   .At({0, TERRACE_Y, 1.45f}));
    summit.Add(DrumStool(Finish::Stone, CRAG)
                   .Add(Cushion(Rgb(0x7A2A2E)).Scale(0.6f).Move({0, STOOL_HEIGHT, 0}))
                   .At({0, TERRACE_Y, -1.45f}));
    for (const float side : {-90.0f, 0.0f, 90.0f})
        summit.Add(StoneBalustrade(2 * TERRACE, 6, MARBLE, true)
                       .Move({0, TERRACE_Y, TERRACE - 0.05f})
                       .Turn({0, side, 0}));
    summit.Add(AtCorners({2.35f, TERRACE_Y, 2.7f},
                         StoneLantern(CRAG)
                             .Add(SnowCap({0.35f, 0.21f, 0.35f}).Move({0, STONE_LANTERN_EAVES + 0.06f, 0}))
                             .Scale(0.85f)));
    summit.Add(Temple().At({0, TERRACE_Y, -TERRACE - 1.1f}, 180));
    summit.Add(Trees(random));
    const auto crag = [&] {
        return Boulder(random, glm::vec3(1, 0.9f, 0.8f) * random.Range(0.4f, 0.9f), CRAG, SNOW);
    };
    return summit.Add(
        Strew(random, {14, {5.2f, 7}, Mountainside, [](glm::vec2 at) { return at.y < -3.5f; }}, crag));
}

}  // namespace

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
                Peaks(40, 7.5f, -110),
                Peaks(78, 14.5f, 4),
                {.name = "Clouds",
                 .role = Sheet::Role::Distant,
                 .surface = Ring(9, SKY_RADIUS, Level(CLOUD_Y)),
                 .cells = {32, 10},
                 .texels = {1024, 192},
                 .pattern = Clouds},
                SkyDome(WinterMorning()),
            },
        .furnish = Summit,
    };
}

}  // namespace Content
