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
constexpr glm::vec2 TABLE{0.94f, 0.84f}, DECK{1.24f, 2.65f};  // Half their sizes.
constexpr glm::vec2 POSTS{DECK.x - 0.08f, DECK.y - 0.08f};
constexpr float WALK_HALF_WIDTH = 0.6f, WALK_END = -11;  // The boardwalk runs south, to an island.
constexpr Base::Color LACQUER = Rgb(0x8E3428), ROSEWOOD = Rgb(0x5A2620), SILK = Rgb(0xFF5A26);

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
    // The waves begin inside the inner gold line, strongest there at a weight of 0.16, and have
    // faded out 0.36 from the edge, which leaves the middle of the table plain.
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
    // The division and the logarithm below need a distance above zero. The Lake sheet is a ring
    // that starts at 1.19, so this holds. With the logarithm, a doubling of the distance adds 5.5
    // * ln 2 = 3.8 to the length of seen, whether from 2 to 4 or from 20 to 40.
    const float distance = glm::length(at);
    // Further out the ripples are drawn larger and flatter, so that they stay wider than a texel.
    const glm::vec2 seen = at / distance * (5 + 5.5f * std::log(distance));
    const float ripples = Noise(seen * 0.9f) + 0.3f * Noise(seen * 2.6f);
    // The root spreads the rings out with distance: from 4 to 5 the first term falls by 5.0, from
    // 16 to 17 by 0.7. The ripples are added in to bend the rings, which would otherwise be
    // perfect circles.
    const float rings = Noise({95 / std::sqrt(distance) + ripples * 3, ripples * 2});
    const float lapping = Noise({Inset(at, DECK) * 22 + ripples * 5, ripples}) * Ramp(3.6f, 1.6f, distance);
    return {DEPTHS, ripples * 0.0065f + rings * 0.0008f * std::min(distance, 12.0f) + lapping * 0.007f};
}

Props Boardwalk() {
    constexpr float LENGTH = -WALK_END - DECK.y;
    // The rail stands to one side of the walk's centre line, and the half turn of Around makes the
    // other. That has to come before the Move, since the turn is about the origin. The length is
    // 8.35, centred on z = -6.825, so the rails run from the walk's end to the deck.
    const Props rail = LatticeRailing(LENGTH, 5, 0.32f, LACQUER).At({WALK_HALF_WIDTH, 0, 0}, 90);
    return Around(2, rail).Move({0, DECK_Y, WALK_END + LENGTH / 2});
}

Props Railings() {
    constexpr float HEIGHT = 0.27f;
    // The south side is left open for the boardwalk: a piece 0.56 long, centred on x = 0.88,
    // closes it between the walk's edge at 0.6 and the post at 1.16.
    const auto besideTheWay = [](float side) {
        return LatticeRailing(POSTS.x - WALK_HALF_WIDTH, 1, HEIGHT, LACQUER)
            .At({side * (POSTS.x + WALK_HALF_WIDTH) / 2, DECK_Y, -POSTS.y});
    };
    return Together({
        Around(2, LatticeRailing(2 * POSTS.y, 6, HEIGHT, LACQUER).At({POSTS.x, DECK_Y, 0}, 90)),
        LatticeRailing(2 * POSTS.x, 3, HEIGHT, LACQUER).At({0, DECK_Y, POSTS.y}),
        besideTheWay(-1),
        besideTheWay(1),
    });
}

// Seen only on a tall screen, and from below: eaves, a beam with fretwork under it, and rafters.
Props Ceiling() {
    const auto fretwork = [](float halfLength, float distance) {
        return Around(2, Lattice({2 * halfLength, 0.34f}, 0.42f, 0.022f).Move({0, EAVES - 0.46f, distance}));
    };
    // Each point gives an offset outwards from the rectangle of the posts and a height above the
    // eaves. The profile starts 0.9 outside, drops around the beam and ends at -POSTS.x, which
    // brings the two long sides together over x = 0 at a height of 3.65.
    const std::vector<glm::vec2> section{{0.9f, 0.25f},   {0.08f, 0.2f},  {0.08f, -0.1f},
                                         {-0.08f, -0.1f}, {-0.08f, 0.2f}, {-POSTS.x, 0.8f}};
    return Props(Finish::Timber, Moulding(POSTS, section, 6).Flip().Move({0, EAVES, 0}).Paint(LACQUER))
        .Add(Finish::Matt, fretwork(POSTS.x, POSTS.y).Paint(LACQUER))
        .Add(Finish::Matt, fretwork(POSTS.y, POSTS.x).Turn({0, 90, 0}).Paint(LACQUER))
        .Add(Lamp{.position = {0.3f, 2.0f, -0.3f}, .color = {3.6f, 2.3f, 1.1f}, .radius = 0.25f});
}

Props OurPavilion() {
    const std::vector<glm::vec2> quay{{0, WATER - DECK_Y}, {0, -0.08f}, {0.05f, -0.07f}, {0.05f, 0}, {0, 0}};
    Props stool = DrumStool(Finish::Timber, ROSEWOOD);
    stool.Add(Cushion(Rgb(0x34525A)).Scale(0.58f).Move({0, STOOL_HEIGHT, 0}));
    return Together({
        {Finish::Stone, Moulding(DECK, quay, 10).Move({0, DECK_Y, 0}).Paint(Rgb(0x8F8A86))},
        AtCorners({POSTS.x, DECK_Y, POSTS.y}, Column(EAVES - DECK_Y, LACQUER)),
        Railings(),
        Ceiling(),
        AtCorners({POSTS.x + 0.5f, 1.25f, POSTS.y + 0.1f}, HangingLantern(SILK, EAVES - 1, 1.5f)),
        WoodenTable(TABLE, DECK_Y, ROSEWOOD),
        Around(2, stool.At({0, DECK_Y, 1.45f})),
    });
}

Props OnTheTable() {
    return Together({
        DishOfFruit(COBALT, Rgb(0xF07E1E)).At({-0.78f, TABLE_Y, 0.44f}),
        FloatingLantern().Scale(0.62f).At({-0.77f, TABLE_Y + 0.004f, 0.1f}),
        CupOfTea(PORCELAIN).At({-0.74f, TABLE_Y, -0.2f}),
        Teapot(PORCELAIN).Scale(0.9f).At({0.79f, TABLE_Y, 0.42f}, 148),
        CupOfTea(PORCELAIN).At({0.75f, TABLE_Y, 0.14f}),
        FloatingLantern().Scale(0.62f).At({0.77f, TABLE_Y + 0.004f, -0.2f}),
    });
}

bool IsBuiltOver(glm::vec2 at) {
    return Inset(at, DECK + 0.2f) > 0 || (at.y < 0 && std::abs(at.x) < WALK_HALF_WIDTH + 0.3f);
}

// What a player sees over the railing on either hand.
Props LotusByTheRailing(Random& random) {
    constexpr int VEINS = 13;
    return Together({
        LotusLeaf(random, 0.25f, 0.14f, VEINS).At({1.74f, WATER, 0.22f}),
        LotusLeaf(random, 0.17f, 0.02f, VEINS).At({2.12f, WATER, 1.05f}),
        LotusLeaf(random, 0.22f, 0.03f, VEINS).At({1.75f, WATER, 1.62f}),
        LotusLeaf(random, 0.2f, 0.02f, VEINS).At({-1.85f, WATER, 1.65f}),
        LotusLeaf(random, 0.24f, 0.1f, VEINS).At({-1.78f, WATER, 0.55f}),
        LotusLeaf(random, 0.16f, 0.02f, VEINS).At({-2.05f, WATER, 0.95f}),
        LotusFlower(0.3f).At({-1.62f, WATER, 0.7f}),
        FloatingLantern().At({1.8f, WATER + 0.005f, 0.8f}),
    });
}

Props LotusBeds(Random& random) {
    // Strew passes over the spots where this is true. The box of 2.4 by 1.9 is kept for the leaves
    // placed by hand in LotusByTheRailing. The limit on the noise climbs from 0.27 at a distance
    // of 2.3 to 0.55 at 6, so the beds thin out away from the pavilion.
    const auto openWater = [](glm::vec2 at) {
        return IsBuiltOver(at) || Inset(at, {2.4f, 1.9f}) > 0 ||
               Noise(at * 0.8f + 7.0f) < 0.1f + 0.075f * glm::length(at);
    };
    const auto leaf = [&] {
        const float radius = random.Range(0.13f, 0.26f);
        const float height = random.Chance(0.35f) ? random.Range(0.1f, 0.3f) : random.Range(0.01f, 0.03f);
        return LotusLeaf(random, radius, height, 4);
    };
    const auto flower = [&] { return LotusFlower(random.Range(0.25f, 0.45f)); };
    // Around repeats LotusByTheRailing after half a turn, so both players see the same plants; its
    // random numbers are drawn once.
    return Together({
        Around(2, LotusByTheRailing(random)),
        Strew(random, {290, {2.3f, 6}, Level(WATER), openWater}, leaf),
        Strew(random, {30, {2.6f, 6}, Level(WATER), openWater}, flower),
        Strew(random, {14, {4.5f, 10}, Level(WATER), IsBuiltOver}, FloatingLantern),
    });
}

glm::vec3 Afloat(float bearing, float distance) {
    return Bearing(bearing) * distance + glm::vec3(0, WATER, 0);
}

Props Island(Random& random, glm::vec3 radii) {
    return Boulder(random, radii, Rgb(0x5E5C62), Rgb(0x3E5638));
}

Props Landmarks(Random& random) {
    const Props pagoda = Pagoda(5, ROOF_TILE).Move({0, 0.7f, 0});
    return Together({
        ArchBridge(Rgb(0xC9C2BC)).At(Afloat(9, 19), 8),
        Island(random, {4.5f, 1.0f, 4.5f}).Add(pagoda).At(Afloat(30, 34), 20),
        Island(random, {2.6f, 0.4f, 2.6f}).Add(Pavilion(ROOF_TILE).Move({0, 0.2f, 0})).At(Afloat(-72, 15)),
        Island(random, {3.4f, 0.3f, 3.4f})
            .Add(Pavilion(ROOF_TILE).Scale(1.2f))
            .At({0, WATER, WALK_END - 1.6f}),
    });
}

Props WillowIslets(Random& random) {
    // x is a bearing and y a distance from the centre. The bearing times 7 also serves as the
    // islet's own turn, so that the willows do not all face alike.
    const std::vector<glm::vec2> bearingsAndDistances{{-7, 20}, {41, 19},  {-84, 14},     {75, 12},
                                                      {98, 15}, {160, 13}, {-158, 13.5f}, {-122, 19}};
    Props islets;
    for (const glm::vec2 site : bearingsAndDistances)
        islets.Add(
            Island(random, {1.7f, 0.35f, 1.4f}).Add(Willow(random)).At(Afloat(site.x, site.y), site.x * 7));
    return islets;
}

// A farther ridge must be taller in proportion to show above a nearer one: 3 / 42, 7 / 60 and 11 /
// 80 come to 0.07, 0.12 and 0.14.
Props Horizon() {
    return Together({
        Skyline({.distance = 42, .foot = WATER, .height = 3, .count = 22, .color = Rgb(0x3A3C5E)}, Dusk()),
        Skyline({.distance = 60, .foot = WATER, .height = 7, .count = 16, .color = Rgb(0x5C5484)}, Dusk()),
        Skyline({.distance = 80, .foot = WATER, .height = 11, .count = 12, .color = Rgb(0x8C74A0)}, Dusk()),
        SunDisc(Dusk()),
    });
}

Props Lake() {
    // The lotus beds, landmarks and islets draw from this one generator in the order of the list,
    // so an extra draw in one changes those after it.
    Random random(4);
    return Together({OurPavilion(), OnTheTable(), Boardwalk(), LotusBeds(random), Landmarks(random),
                     WillowIslets(random), Horizon()});
}

Sheet BoardwalkPlanks() {
    // The planks reach 0.06 beyond the rails on either side and end at the very z where the deck
    // begins. Decking goes by position, so its boards carry on over the join.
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

// The pieces are lit from the lamp in Ceiling, not from the sun: the key's direction has the same
// x and z as the lamp's position, so move both together. The sun's glow is the fill, on Dusk's
// bearing of -27 but at 25 degrees instead of 4.2. The Lake ring starts 0.05 inside the deck's
// edge, so that the deck hides its inner rim.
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
