// A clearing in a bamboo grove on a misty morning. The sun comes through the leaves on to a round stone table
// and mossy paving; stepping stones lead north to a moon gate in a white wall.
#include <glm/gtc/constants.hpp>

#include "content/environments/finishes.h"
#include "content/environments/places/places.h"
#include "content/environments/props/catalogue.h"
#include "content/set/dimensions.h"

namespace Content {
namespace {

using Base::Random;
using Base::Rgb;

constexpr float GROUND = -0.66f, TABLE_RADIUS = 1.09f;
constexpr float PAVING_RADIUS = 2.45f, CLEARING_RADIUS = 2.9f, GROVE_RADIUS = 24;
constexpr float WALL_Z = 6.4f, WALL_HALF_LENGTH = 4.6f, WALL_TOP = 1.6f;
constexpr glm::vec3 GATE{0, 0.36f, WALL_Z};
constexpr float GATE_RADIUS = 1.08f;
constexpr glm::vec3 NORTH_LANTERN{-1.75f, GROUND, 3.0f}, SOUTH_LANTERN{2.5f, GROUND, -2.3f};
constexpr Base::Color STONE = Rgb(0xA9AB9F), MOSS = Rgb(0x6C8A38);

// Canopy, Sunbeams, Grove, DeepGrove and the lighting of the chess set all call this again, so a
// change of toSun moves the shadows, the beams, the gap in the grove and the light on the pieces
// together.
Climate MistyMorning() {
    return {.toSun = Bearing(105, 50),
            .sun = {2.1f, 1.8f, 1.2f},
            .sunSpread = 0.003f,
            .skyLight = {0.42f, 0.5f, 0.52f},
            .groundLight = {0.2f, 0.26f, 0.14f},
            .zenith = Linear(0xE4F0DC),
            .horizon = Linear(0xAECBB0),
            .sunwardHorizon = Linear(0xF2F3C2),
            .hazeStart = 4.5f,
            .hazeDepth = 8};
}

// Either ramp at zero leaves the ground level, so both the clearing and the line x = 0, along
// which the path runs, stay flat. The first ramp begins at 2.9 * 1.4 = 4.06, close to the corners
// of the square clearing at 4.10. The 0.004 keeps the flat part just beneath the Clearing sheet
// where the two overlap.
float Banks(glm::vec2 at) {
    const float fromClearing =
        Ramp(CLEARING_RADIUS * 1.4f, 7.5f, glm::length(at)) * Ramp(0.8f, 3.5f, std::abs(at.x));
    return GROUND - 0.004f + fromClearing * 0.7f * Noise(at * 0.35f);
}

// Distance in plan from the middle of the path, where at.y is the world's z. The sine is zero at
// WALL_Z, so the path passes through the middle of the gate; at z = 5 its middle lies at x = -0.3.
// To the south the distance is simply that from the table's centre.
float FromPath(glm::vec2 at) {
    return at.y < 0 ? glm::length(at) : std::abs(at.x - 0.3f * std::sin((at.y - WALL_Z) * 1.1f));
}

bool IsTaken(glm::vec2 at) {
    const float fromLantern =
        std::min(glm::distance(at, Plan(NORTH_LANTERN)), glm::distance(at, Plan(SOUTH_LANTERN)));
    return fromLantern < 0.9f || FromPath(at) < (at.y < WALL_Z ? 1.1f : 0.7f) ||
           Inset(at - Plan(GATE), {WALL_HALF_LENGTH, 0.5f}) > 0;
}

Coat TableTop(glm::vec3 position, glm::vec2) {
    static const Tones GREY(0x828686, 0x42494C);
    constexpr float BAND = 0.07f, BAND_RADIUS = TABLE_RADIUS - 0.115f,
                    KEYS_PER_RADIAN = 80 / glm::two_pi<float>() * 8 / 7;
    const glm::vec2 at = Plan(position);
    const float across = glm::length(at) - BAND_RADIUS;
    Coat coat = Granite(at, GREY);
    if (across < -0.05f) return coat;

    // The fret fills the radii from 0.975 to 1.045, and a thin groove runs 0.02 outside it on
    // either side. Carved stone is darker and lies 0.002 lower.
    const float carving = KeyFret({std::atan2(at.x, at.y) * KEYS_PER_RADIAN, across / BAND}) +
                          Line(across + 0.02f, 0.006f) + Line(across - BAND - 0.02f, 0.006f);
    coat = Mix(coat, {coat.color * glm::vec3(0.45f, 0.52f, 0.4f), coat.relief - 0.002f}, carving);
    // The last term favours the rim: at the table's edge it adds 0.18 to the noise, while at the
    // inner limit it takes away 0.08. Moss goes over the carving and sits 0.003 proud of it.
    return Mix(coat, {Moss(at * 2.5f).color * 0.7f, coat.relief + 0.003f},
               Ramp(0.79f, 0.82f, Fractal(at * 5.0f, 4) + Noise(at * 110.0f) * 0.1f + across * 1.6f));
}

Coat Ground(glm::vec3 position, glm::vec2) {
    static const Tones FLAGS(0x7E7C72, 0x444A48);
    const glm::vec2 at = Plan(position);
    const float bare = std::max(Ramp(PAVING_RADIUS + 0.45f, PAVING_RADIUS - 0.6f, glm::length(at)),
                                Ramp(0.85f, 0.2f, FromPath(at)));
    if (bare == 0) return Moss(at);

    // Moss fills the joints, and creeps over the stones towards the edge of the paving.
    const Coat paving = CrazyPaving(at, FLAGS);
    // Low relief raises creep, so a joint at -0.01 adds 0.26. Where bare is near 0 the middle term
    // comes to 0.7, past the threshold of 0.66 on its own, so the stones give way to moss before
    // the early return takes over.
    const float creep = Fractal(at * 4.0f, 4) + 0.7f * (1 - bare) - paving.relief * 26;
    return creep < 0.66f ? paving : Mix(paving, Moss(at), Ramp(0.66f, 0.74f, creep));
}

Coat Whitewash(glm::vec3 at, glm::vec2) {
    static const Tones LIME(0xFFF8EE, 0xE2DED4), DAMP(0x9AA388, 0x5D6B50);
    // Damp climbs from the foot of the wall. Where the noise is 0.5 it ends 0.9 above the ground,
    // at y = 0.24, well short of the top at 1.6. The noise changes five times as fast along the
    // wall as up it, which draws the stain into upright streaks.
    const float damp = Ramp(0.9f, -0.3f, at.y - GROUND + Fractal({at.x * 5, at.y}, 3) - 0.5f);
    Coat coat = Mix(Plaster(at, LIME), Plaster(at, DAMP), damp * 0.8f);
    coat.glow = coat.color * glm::vec3(0.25f, 0.2f, 0.18f);  // The sunlit clearing shines on it.
    return coat;
}

// The grove beyond the modelled culms: pale stems, fading into the mist.
Sheet DeepGrove() {
    // Squaring uv.y puts the fine rows near the ground: of the six, the lowest is 0.7 high and the
    // topmost 7.9.
    const auto drum = [](glm::vec2 uv) {
        return Bearing(uv.x * 360) * (GROVE_RADIUS - 1) + glm::vec3(0, -1 + 26 * uv.y * uv.y, 0);
    };
    const auto pattern = [climate = MistyMorning()](glm::vec3 at, glm::vec2 uv) {
        // uv.x is scaled by whole periods of the noise, three here and one for the leaves, so that
        // the pattern closes where the drum meets itself.
        const float stems = Ramp(0.6f, 0.8f, Noise({uv.x * 3 * NOISE_PERIOD + at.y * 0.1f, at.y * 0.02f}));
        const float leaves =
            Ramp(0.45f, 0.7f, Fractal({uv.x * NOISE_PERIOD, at.y * 2}, 3)) * Ramp(0, 4, at.y);
        const float depth = (0.2f * stems + 0.2f * leaves) * Ramp(-1, 1.5f, at.y) + 0.14f * Ramp(2, -1, at.y);
        return Coat{
            .glow = glm::mix(climate.Seen(glm::vec3(0), at * 9.0f), glm::vec3(0.08f, 0.18f, 0.07f), depth)};
    };
    return {.name = "Deep grove",
            .role = Sheet::Role::Backdrop,
            .surface = drum,
            .cells = {32, 6},
            .texels = {2048, 128},
            .pattern = pattern};
}

// Boughs that reach over the clearing, above all that the camera sees. Only their shadows matter.
Props Canopy() {
    Random random(2);
    const auto spray = [&] { return Props(Finish::Unseen, BambooSpray(random).Scale(0.8f)); };
    const auto gaps = [](glm::vec2 at) { return Noise(at * 1.3f + 3.0f) < 0.3f; };
    // Moving the layer along toSun leaves its shadow where the layer was: on the level y = 0 it
    // still falls in a ring from 0.7 to 4.2 about the centre, which spares the middle of the
    // table. Stage skips the Unseen finish, so the boughs get no mesh.
    return Strew(random, {520, {0.7f, 4.2f}, Level(0), gaps}, spray).Move(MistyMorning().toSun * 3.6f);
}

Props Sunbeams(Random& random) {
    const auto beam = [&](glm::vec3 foot) {
        std::vector<glm::vec3> path;
        for (int i = 0; i <= 6; ++i) path.push_back(foot + MistyMorning().toSun * (1.2f * i));
        return Wisp(path, glm::vec2(random.Range(0.2f, 0.5f)), {0.022f, 0.019f, 0.008f});
    };
    Props beams;
    for (const float bearing : {-48, -33, -21, 14, 150, 172, 196, 222})
        beams.Add(Finish::Halo, beam(Bearing(bearing) * random.Range(5.0f, 6.0f) + glm::vec3(0, GROUND, 0)));
    return beams;
}

Props Grove(Random& random) {
    // A gap on the sunward side keeps the blurred shadows of far crowns off the table.
    const auto clear = [sunward = glm::normalize(Plan(MistyMorning().toSun))](glm::vec2 at) {
        return IsTaken(at) || glm::distance(at, sunward * 4.4f) < 1.9f;
    };
    // A clump is strewn about its own origin at height 0, because the outer Strew sets it down on
    // the banks.
    const auto clump = [&] {
        return Strew(random, {5, {0.12f, 0.5f}, Level(0)}, [&] { return Bamboo(random, 5); });
    };
    return Together({
        Strew(random, {18, {3.9f, 5.4f}, Banks, clear}, clump),
        Strew(random, {110, {5.5f, 13}, Banks, clear}, [&] { return Bamboo(random, 2); }),
    });
}

Props Undergrowth(Random& random) {
    const auto rock = [&] {
        return Boulder(random, glm::vec3(1, 0.7f, 0.8f) * random.Range(0.22f, 0.55f), STONE, MOSS);
    };
    const auto grass = [&] { return GrassTuft(random, 0.36f, Rgb(0x6E9640)); };
    const auto onPath = [](glm::vec2 at) { return FromPath(at) < 0.75f; };
    return Together({
        Strew(random, {18, {2.9f, 5.2f}, Banks, IsTaken}, rock),
        Strew(random, {18, {2.5f, 3.9f}, Banks, onPath}, [&] { return Fern(random); }),
        Strew(random, {44, {2.4f, 5.8f}, Banks, onPath}, grass),
        Strew(random, {130, {1.2f, 3.0f}, Level(GROUND)}, [&] { return FallenLeaf(random); }),
        Fern(random).At({-1.95f, GROUND, 1.45f}),
        grass().At({2.0f, GROUND, 1.5f}),
    });
}

// The middle stays free for the board: each item has |x| of at least 0.72 or |z| of at least 0.86.
Props OnTheTable(Random& random) {
    return Together({
        Teapot(CELADON).At({-0.82f, TABLE_Y, 0.3f}, 32),
        CupOfTea(CELADON).At({-0.75f, TABLE_Y, 0.03f}),
        CupOfTea(CELADON).At({-0.85f, TABLE_Y, -0.14f}),
        OpenFan().At({0.72f, TABLE_Y, 0.14f}, 62),
        FallenLeaf(random).At({0.8f, TABLE_Y, -0.22f}, 30),
        FallenLeaf(random).At({0.75f, TABLE_Y, -0.4f}, 160),
        FallenLeaf(random).At({-0.3f, TABLE_Y, 0.86f}, 70),
        FallenLeaf(random).At({-0.75f, TABLE_Y, -0.5f}, 15),
        FallenLeaf(random).At({0.25f, TABLE_Y, -0.87f}, 260),
    });
}

Props Stonework() {
    return Together({
        RoundStoneTable(TABLE_RADIUS, GROUND, STONE),
        Around(2, DrumStool(Finish::Stone, STONE).At({0, GROUND, 1.55f})),
        StoneLantern(STONE).At(NORTH_LANTERN, 20),
        StoneLantern(STONE).At(SOUTH_LANTERN, 50),
        Coping(2 * WALL_HALF_LENGTH).Move({0, WALL_TOP, WALL_Z + 0.1f}),
        {Finish::Stone, MoonFrame(GATE_RADIUS - 0.02f, 0.13f, 0.3f).Move(GATE).Paint(Rgb(0x7E868A))},
    });
}

Props Garden() {
    // One generator runs through four of these functions. The entries of a braced list are
    // evaluated from left to right, so their order is part of the result: another draw in
    // OnTheTable would change the grove, the beams and the undergrowth.
    Random random(21);
    return Together(
        {Stonework(), OnTheTable(random), Canopy(), Grove(random), Sunbeams(random), Undergrowth(random)});
}

}  // namespace

// The wall starts 0.2 below the ground and the banks start 0.05 inside the clearing's half width,
// so that no gap opens along either join.
Place BambooGarden() {
    return {
        .climate = MistyMorning(),
        .setLighting = {.key = {MistyMorning().toSun, Rgb(0xFFF5DC), 0.8f}, .ambient = Rgb(0x888E86)},
        .sheets =
            {
                {.name = "Table top",
                 .role = Sheet::Role::Solid,
                 .surface = Disc(TABLE_RADIUS, TABLE_Y),
                 .cells = {20, 20},
                 .texels = {1024, 1024},
                 .pattern = TableTop},
                {.name = "Clearing",
                 .surface = Rectangle(glm::vec2(CLEARING_RADIUS), Level(GROUND)),
                 .texels = {1280, 1280},
                 .pattern = Ground},
                {.name = "Wall",
                 .role = Sheet::Role::Solid,
                 .surface = PiercedPanel({{-WALL_HALF_LENGTH, GROUND - 0.2f}, {WALL_HALF_LENGTH, WALL_TOP}},
                                         GATE, GATE_RADIUS),
                 .cells = {48, 4},
                 .texels = {1024, 256},
                 .pattern = Whitewash},
                {.name = "Banks",
                 .surface = Ring(CLEARING_RADIUS - 0.05f, GROVE_RADIUS, Banks),
                 .cells = {48, 12},
                 .texels = {1536, 256},
                 .shadowTexels = 3,
                 .pattern = Ground},
                DeepGrove(),
            },
        .furnish = Garden,
    };
}

}  // namespace Content
