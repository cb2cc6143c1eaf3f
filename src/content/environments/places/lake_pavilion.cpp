// A narrow pavilion that stands out in a lotus lake at dusk. Lanterns light a black lacquer table; over the
// water lie a bridge, willows, a pagoda and the last of the sun.
#include "content/environments/places/places.h"
#include "content/environments/props/catalogue.h"
#include "content/set/dimensions.h"

namespace Content {
namespace {

using Base::Random;
using Base::Rgb;

constexpr float DECK_Y = -0.62f, WATER = -0.92f, EAVES = 2.85f;
constexpr glm::vec2 TABLE{0.94f, 0.84f}, DECK{1.24f, 2.65f};
constexpr float WALK_HALF_WIDTH = 0.6f, WALK_END = -11;  // The boardwalk runs south, to an island.
constexpr Base::Color LACQUER = Rgb(0x8E3428), SILK = Rgb(0xFF5A26);

Climate Dusk() {
    return {.toSun = Bearing(-27, 4.2f),
            .sun = {1.5f, 0.62f, 0.26f},
            .sunSpread = 0.03f,
            .skyLight = {0.36f, 0.34f, 0.52f},
            .groundLight = {0.16f, 0.14f, 0.22f},
            .zenith = Linear(0x45508C),
            .horizon = Linear(0xA98BAE),
            .sunwardHorizon = Linear(0xFFB878),
            .clouds = Linear(0xE88A86),
            .cloudCover = 0.5f,
            .hazeStart = 6,
            .hazeDepth = 75};
}

// Blue-black lacquer, with waves and a border in gold.
Coat TableTop(glm::vec3 position, glm::vec2) {
    static const Tones INK(0x22343C, 0x141E26), GOLD(0xD8B060, 0x94703A);
    const glm::vec2 at = Plan(position);
    const float inset = Inset(at, TABLE);
    const float border =
        FretBorder(at, TABLE - 0.03f, 0.04f) + Line(inset - 0.016f, 0.004f) + Line(inset - 0.084f, 0.003f);
    const float waves = inset > 0.084f ? 0.16f * Ramp(0.36f, 0.08f, inset) * WaveCrests(at / 0.13f) : 0;
    return {glm::mix(INK.At(Fractal(at * 2.5f, 3)), GOLD.At(Noise(at * 14.0f)), border + waves)};
}

Coat Decking(glm::vec3 position, glm::vec2) {
    static const Tones WEATHERED(0x94765C, 0x4E3A2E);
    return Floorboards(Plan(position) + glm::vec2(0, 0.1f), 0.2f, WEATHERED);
}

Coat Water(glm::vec3 position, glm::vec2) {
    static const glm::vec3 DEPTHS = Linear(0x1D454C);
    const glm::vec2 at = Plan(position);
    const float distance = glm::length(at);
    // Further out the ripples are drawn larger and flatter, so that they stay wider than a texel.
    const glm::vec2 seen = at / distance * (5 + 5.5f * std::log(distance));
    const float ripples = Noise(seen * 0.9f) + 0.3f * Noise(seen * 2.6f);
    const float rings = Noise({38 / std::sqrt(distance) * 2.5f + ripples * 3, ripples * 2});
    const float lapping = Noise({Inset(at, DECK) * 22 + ripples * 5, ripples}) * Ramp(3.6f, 1.6f, distance);
    return {DEPTHS, ripples * 0.0065f + rings * 0.0008f * std::min(distance, 12.0f) + lapping * 0.007f};
}

Props Boardwalk() {
    constexpr float LENGTH = -WALK_END - DECK.y;
    const Props rail = LatticeRailing(LENGTH, 5, 0.32f, LACQUER).At({WALK_HALF_WIDTH, 0, 0}, 90);
    return Around(2, rail).Move({0, DECK_Y, WALK_END + LENGTH / 2});
}

Props OurPavilion() {
    constexpr float RAIL = 0.27f;
    const glm::vec2 posts = DECK - 0.08f;
    Props pavilion = AtCorners({posts.x, DECK_Y, posts.y}, Column(EAVES - DECK_Y, LACQUER));
    pavilion.Add(Around(2, LatticeRailing(2 * posts.y, 6, RAIL, LACQUER).At({posts.x, DECK_Y, 0}, 90)));
    pavilion.Add(LatticeRailing(2 * posts.x, 3, RAIL, LACQUER).At({0, DECK_Y, posts.y}));
    for (const float side : {-1.0f, 1.0f})
        pavilion.Add(LatticeRailing(posts.x - WALK_HALF_WIDTH, 1, RAIL, LACQUER)
                         .At({side * (posts.x + WALK_HALF_WIDTH) / 2, DECK_Y, -posts.y}));
    pavilion.Add(Finish::Stone,
                 Moulding(DECK, {{0, WATER - DECK_Y}, {0, -0.08f}, {0.05f, -0.07f}, {0.05f, 0}, {0, 0}}, 10)
                     .Move({0, DECK_Y, 0})
                     .Paint(Rgb(0x8F8A86)));

    // The roof and its fretwork are seen only on a tall screen, and from below.
    const auto fretwork = [](float halfLength, float distance) {
        return Around(2, Lattice({2 * halfLength, 0.34f}, 0.42f, 0.022f).Move({0, EAVES - 0.46f, distance}));
    };
    pavilion.Add(Finish::Matt,
                 fretwork(posts.x, posts.y).Add(fretwork(posts.y, posts.x).Turn({0, 90, 0})).Paint(LACQUER));
    pavilion.Add(
        Finish::Timber,
        Moulding(posts,
                 {{0.9f, 0.35f}, {0.08f, 0.3f}, {0.08f, 0}, {-0.08f, 0}, {-0.08f, 0.3f}, {-posts.x, 0.9f}}, 6)
            .Flip()
            .Move({0, EAVES - 0.1f, 0})
            .Paint(LACQUER));
    pavilion.Add(AtCorners({posts.x + 0.5f, 1.25f, posts.y + 0.1f}, HangingLantern(SILK, EAVES - 1, 1.5f)));
    return pavilion.Add(Lamp{{0.3f, 2.0f, -0.3f}, {3.6f, 2.3f, 1.1f}, 0.25f});
}

Props OnTheTable() {
    return DishOfFruit(COBALT, Rgb(0xF07E1E))
        .At({-0.78f, 0, 0.44f})
        .Add(CupOfTea(PORCELAIN).At({-0.74f, 0, -0.2f}))
        .Add(FloatingLantern().Scale(0.62f).At({-0.77f, 0.004f, 0.1f}))
        .Add(Teapot(PORCELAIN).Scale(0.9f).At({0.79f, 0, 0.42f}, 148))
        .Add(CupOfTea(PORCELAIN).At({0.75f, 0, 0.14f}))
        .Add(FloatingLantern().Scale(0.62f).At({0.77f, 0.004f, -0.2f}))
        .Move({0, TABLE_Y, 0});
}

bool IsBuiltOver(glm::vec2 at) {
    return Inset(at, DECK + 0.2f) > 0 || (at.y < 0 && std::abs(at.x) < WALK_HALF_WIDTH + 0.3f);
}

// What a player sees over the railing on either hand.
Props LotusByTheRailing(Random& random) {
    constexpr int VEINS = 13;
    return LotusLeaf(random, 0.25f, 0.14f, VEINS)
        .At({1.74f, 0, 0.22f})
        .Add(LotusLeaf(random, 0.17f, 0.02f, VEINS).At({2.12f, 0, 1.05f}))
        .Add(LotusLeaf(random, 0.22f, 0.03f, VEINS).At({1.75f, 0, 1.62f}))
        .Add(LotusLeaf(random, 0.2f, 0.02f, VEINS).At({-1.85f, 0, 1.65f}))
        .Add(LotusLeaf(random, 0.24f, 0.1f, VEINS).At({-1.78f, 0, 0.55f}))
        .Add(LotusLeaf(random, 0.16f, 0.02f, VEINS).At({-2.05f, 0, 0.95f}))
        .Add(LotusFlower(0.3f).At({-1.62f, 0, 0.7f}))
        .Add(FloatingLantern().At({1.8f, 0.005f, 0.8f}))
        .Move({0, WATER, 0});
}

Props LotusBeds(Random& random) {
    const auto openWater = [](glm::vec2 at) {
        return IsBuiltOver(at) || Inset(at, {2.4f, 1.9f}) > 0 ||
               Noise(at * 0.8f + 7.0f) < 0.1f + 0.075f * glm::length(at);
    };
    const auto leaf = [&] {
        const float radius = random.Range(0.13f, 0.26f);
        const float height = random.Chance(0.35f) ? random.Range(0.1f, 0.3f) : random.Range(0.01f, 0.03f);
        return LotusLeaf(random, radius, height, 4);
    };
    Props beds = Around(2, LotusByTheRailing(random));
    beds.Add(Strew(random, {290, {2.3f, 6}, Level(WATER), openWater}, leaf));
    beds.Add(Strew(random, {30, {2.6f, 6}, Level(WATER), openWater},
                   [&] { return LotusFlower(random.Range(0.25f, 0.45f)); }));
    return beds.Add(Strew(random, {14, {4.5f, 10}, Level(WATER), IsBuiltOver}, FloatingLantern));
}

Props Island(Random& random, glm::vec3 radii) {
    return Boulder(random, radii, Rgb(0x5E5C62), Rgb(0x3E5638));
}

Props FarShores(Random& random) {
    const auto afloat = [](float bearing, float distance) {
        return Bearing(bearing) * distance + glm::vec3(0, WATER, 0);
    };
    Props shores = SunDisc(Dusk());
    shores.Add(ArchBridge(Rgb(0xC9C2BC)).At(afloat(9, 19), 8));
    shores.Add(Island(random, {4.5f, 1.0f, 4.5f})
                   .Add(Pagoda(5, ROOF_TILE).Move({0, 0.7f, 0}))
                   .At(afloat(30, 34), 20));
    shores.Add(
        Island(random, {2.6f, 0.4f, 2.6f}).Add(Pavilion(ROOF_TILE).Move({0, 0.2f, 0})).At(afloat(-72, 15)));
    shores.Add(Island(random, {3.4f, 0.3f, 3.4f})
                   .Add(Pavilion(ROOF_TILE).Scale(1.2f))
                   .At({0, WATER, WALK_END - 1.6f}));
    for (const glm::vec2 place :
         {glm::vec2(-7, 20), {41, 19}, {-84, 14}, {75, 12}, {98, 15}, {160, 13}, {-158, 13.5f}, {-122, 19}}) {
        Props islet = Island(random, {1.7f, 0.35f, 1.4f});
        shores.Add(islet.Add(Willow(random)).At(afloat(place.x, place.y), place.x * 7));
    }
    shores.Add(Skyline({42, WATER, 3.0f, 22, Rgb(0x3A3C5E)}, Dusk()));
    shores.Add(Skyline({60, WATER, 7.0f, 16, Rgb(0x5C5484)}, Dusk()));
    return shores.Add(Skyline({80, WATER, 11.0f, 12, Rgb(0x8C74A0)}, Dusk()));
}

Props Lake() {
    Random random(4);
    Props lake =
        OurPavilion().Add(Boardwalk()).Add(WoodenTable(TABLE, DECK_Y, Rgb(0x5A2620))).Add(OnTheTable());
    lake.Add(Around(2, DrumStool(Finish::Timber, Rgb(0x5A2620))
                           .Add(Cushion(Rgb(0x34525A)).Scale(0.58f).Move({0, STOOL_HEIGHT, 0}))
                           .At({0, DECK_Y, 1.45f})));
    lake.Add(LotusBeds(random));
    return lake.Add(FarShores(random));
}

Sheet BoardwalkPlanks() {
    const auto strip = [](glm::vec2 uv) {
        return glm::vec3((2 * uv.x - 1) * (WALK_HALF_WIDTH + 0.06f), DECK_Y,
                         glm::mix(WALK_END, -DECK.y, uv.y));
    };
    return {.name = "Boardwalk",
            .role = Sheet::Role::Solid,
            .surface = strip,
            .texels = {96, 768},
            .pattern = Decking};
}

}  // namespace

Place LakePavilion() {
    return {
        .climate = Dusk(),
        .setLighting = {.key = {{0.3f, 1.0f, -0.3f}, Rgb(0xFFEACC), 0.68f},
                        .fill = {Bearing(-27, 25), Rgb(0xFFB088), 0.25f},
                        .ambient = Rgb(0x7E7A90)},
        .sheets =
            {
                {.name = "Table top",
                 .role = Sheet::Role::Solid,
                 .surface = Rectangle(TABLE, Level(TABLE_Y)),
                 .texels = {1024, 896},
                 .pattern = TableTop},
                {.name = "Deck",
                 .role = Sheet::Role::Solid,
                 .surface = Rectangle(DECK, Level(DECK_Y)),
                 .texels = {640, 1280},
                 .shadowTexels = 3,
                 .pattern = Decking},
                BoardwalkPlanks(),
                {.name = "Lake",
                 .role = Sheet::Role::Water,
                 .surface = Ring(DECK.x - 0.05f, SKY_RADIUS, Level(WATER)),
                 .cells = {48, 24},
                 .texels = {1536, 448},
                 .shadowTexels = 4,
                 .pattern = Water},
                SkyDome(Dusk()),
            },
        .furnish = Lake,
    };
}

}  // namespace Content
