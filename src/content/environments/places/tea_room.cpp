// A tea room late in the afternoon. The sun falls through lattice windows on the west, across a walnut
// table and a carpet; to the north a moon window looks out on plum blossom and hills.
#include "content/environments/places/places.h"
#include "content/environments/props/catalogue.h"
#include "content/set/dimensions.h"

namespace Content {
namespace {

using Base::Random;
using Base::Rgb;

// Wainscot fills the walls from FLOOR up to SILL, 0.6 units, and the wall sheets carry on from
// SILL to CEILING, so a change to SILL shifts both.
constexpr float FLOOR = -0.65f, CEILING = 3.3f, SILL = -0.05f;
constexpr float WALL = 3.9f;  // From the table to each wall.
// A quarter of a wall, 1.95. Posts stand on its multiples, while windows are centred on its odd
// halves.
constexpr float BAY = 2 * WALL / 4;
constexpr glm::vec2 TABLE{1.0f, 0.86f}, CARPET{1.85f, 2.15f};  // Half their sizes.
constexpr glm::vec3 MOON_WINDOW{0, 0.92f, WALL};
constexpr float MOON_RADIUS = 0.88f;
constexpr Base::Color TIMBER = Rgb(0x5C3B2A), BLOSSOM = Rgb(0xFBD3DA);

Climate Afternoon() {
    return {.toSun = Bearing(-76, 25),
            .sun = {3.9f, 2.95f, 1.8f},
            .sunSpread = 0.0025f,
            .skyLight = {0.47f, 0.46f, 0.48f},
            .groundLight = {0.42f, 0.32f, 0.24f},
            .zenith = Linear(0xB4CDD2),
            .horizon = Linear(0xF3E7CD),
            .sunwardHorizon = Linear(0xFFE9BC),
            .hazeStart = 8,
            .hazeDepth = 40};
}

// The tea mat is drawn into the table's own pattern rather than modelled. It covers x from 0.66 to
// 0.96, inside the table's half width of 1, and the teapot and cups in OnTheTable are placed to
// stand on it, so move them together.
Coat TableTop(glm::vec3 position, glm::vec2) {
    static const Tones PANEL(0x5E4232, 0x35231B), FRAME(0x4C3124, 0x281812);
    static const glm::vec3 INDIGO = Linear(0x2B3D58);
    const glm::vec2 at = Plan(position), onMat = at - glm::vec2(0.81f, 0.2f);
    const float matInset = Inset(onMat, {0.15f, 0.46f});
    const Coat wood = FramedPanel(at, TABLE, PANEL, FRAME);
    if (matInset < 0) return wood;
    // The outer 0.016 of the mat is a cloth edging. The ramp fades the outermost 0.003 into the
    // wood, so the outline has no hard step.
    return Mix(wood, matInset < 0.016f ? Cloth(at, INDIGO) : BambooMat(onMat), Ramp(0, 0.003f, matInset));
}

Coat Carpet(glm::vec2 at) {
    static const glm::vec3 FIELD = Linear(0x968666), INDIGO = Linear(0x2F4560), IVORY = Linear(0x9A9378),
                           RUST = Linear(0x96543A);
    const float inset = Inset(at, CARPET);
    if (inset < 0.36f) {
        const float stripes =
            Ramp(0.016f, 0.008f, std::min(std::abs(inset - 0.05f), std::abs(inset - 0.32f)));
        return Cloth(at * 0.5f,
                     glm::mix(INDIGO, IVORY, 0.8f * (stripes + FretBorder(at, CARPET - 0.105f, 0.16f))));
    }
    // Interlocking coins.
    constexpr float COIN = 0.24f;
    // Coins sit on a square grid 0.24 apart, so after folding into one cell its own coin and the
    // nearest neighbours are enough to test. A radius of 0.707 of the spacing, about 0.17, makes
    // four coins meet at one point: (0.12, 0.12) is 0.17 from all four centres.
    const glm::vec2 fromCorner(FromRepeat(at.x, COIN), FromRepeat(at.y, COIN));
    const float rings = std::min(glm::distance(fromCorner, {COIN, 0}), glm::distance(fromCorner, {0, COIN}));
    const float ring =
        std::min(std::abs(glm::length(fromCorner) - COIN * 0.707f), std::abs(rings - COIN * 0.707f));
    return Cloth(at * 0.5f, glm::mix(FIELD, RUST, inset < 0.39f ? 1 : 0.5f * Ramp(0.011f, 0.004f, ring)));
}

Coat Flooring(glm::vec3 position, glm::vec2) {
    static const Tones BOARDS(0x8A6240, 0x4A2F1E);
    const glm::vec2 at = Plan(position);
    // Carpet and boards share one sheet, so no surfaces overlap at the carpet's edge. Swapping the
    // coordinates turns the boards a quarter turn.
    return Inset(at, CARPET) > 0 ? Carpet(at) : Floorboards({at.y, at.x}, 0.3f, BOARDS);
}

Coat Limewash(glm::vec3 at, glm::vec2) {
    static const Tones LIME(0xDDCDAE, 0xC4B08C);
    // The limewashed walls keep either x or z constant, so the sum runs along the wall whichever
    // way it faces, and one pattern serves them all without stretching.
    return Plaster({at.x + at.z, at.y}, LIME);
}

// Sunlit paper, with the blurred shadows of the trees outside.
Coat WindowPaper(glm::vec3 at, glm::vec2) {
    static const Tones LIT(0xFFEFC8, 0xD9B883);
    const glm::vec2 on(at.x + at.z, at.y);
    return {.glow = LIT.At(Ramp(0.42f, 0.68f, Fractal(on * 1.6f, 4)) * 0.6f + Ramp(1.2f, SILL, at.y) * 0.4f)};
}

Sheet PlasterWall(float yaw) {
    return {.name = "Wall",
            .role = Sheet::Role::Solid,
            .surface = Panel({0, (SILL + CEILING) / 2, WALL}, {2 * WALL, CEILING - SILL}, yaw),
            .texels = {320, 160},
            .pattern = Limewash};
}

// Set 0.04 behind the lattice, whose rim reaches 0.034 to either side of the wall plane, so the
// bars stand clear in front of the paper.
Sheet PaperWindows(float middle, float width, float yaw) {
    return {.name = "Window paper",
            .role = Sheet::Role::Backdrop,
            .surface = Panel({middle, (SILL + CEILING) / 2, WALL + 0.04f}, {width, CEILING - SILL}, yaw),
            .texels = {128, 64},
            .pattern = WindowPaper};
}

// Posts, wainscot and a beam, as on the north side.
Props WallFrame() {
    Shape frame = Wainscot({2 * WALL, SILL - FLOOR}, 8).Move({0, FLOOR, 0});
    frame.Add(Box({2 * WALL, 0.25f, 0.2f}, 0, 4).Move({0, CEILING - 0.12f, 0}));
    // There is no post at +WALL: Around repeats this frame on four sides, and the next side's post
    // at -WALL fills that corner. Nor is there one at 0, where the north side has its moon window.
    for (const float x : {-WALL, -BAY, BAY})
        frame.Add(Box({0.2f, CEILING - FLOOR, 0.24f}, 0.02f, 8).Move({x, (CEILING + FLOOR) / 2, 0}));
    return {Finish::Timber, frame.Tint(Linear(TIMBER)).Move({0, 0, WALL})};
}

Props LatticeBay(float middle, float yaw) {
    // 1.85 wide against a clear 1.75 between full posts, so the sides tuck 0.05 into the timber.
    // The top, at 3.09, likewise runs up into the beam, whose underside is at 3.055.
    Shape lattice = Lattice({BAY - 0.1f, CEILING - SILL - 0.25f}, 0.48f, 0.026f).Paint(TIMBER);
    return Props(Finish::Matt, lattice.Move({middle, SILL + 0.04f, WALL})).Turn({0, yaw, 0});
}

Props Room() {
    Props room = Around(4, WallFrame());
    for (const float bay : {-1.5f, -0.5f, 0.5f, 1.5f}) room.Add(LatticeBay(bay * BAY, WEST));
    for (const float bay : {-1.5f, 1.5f}) room.Add(LatticeBay(bay * BAY, NORTH));
    // The west side has no moon window, so it gets the middle post that WallFrame leaves out.
    room.Add(Finish::Timber,
             Box({0.1f, CEILING - SILL, 0.1f}, 0, 6).Move({-WALL, (CEILING + SILL) / 2, 0}).Paint(TIMBER));
    // The frame runs from radius 0.86 to 0.95 and so covers the cut edge of the plaster at 0.88.
    room.Add(Finish::Timber, MoonFrame(MOON_RADIUS - 0.02f, 0.09f, 0.16f).Move(MOON_WINDOW).Paint(TIMBER));
    return room.Add(Finish::Timber,
                    Plane(glm::vec2(2 * WALL + 0.2f), {6, 6}).Flip().Move({0, CEILING, 0}).Paint(TIMBER));
}

Props OnTheTable() {
    Random random(12);
    return Together({
        Teapot(RED_CLAY).At({0.82f, TABLE_Y, 0.42f}, 152),
        CupOfTea(CELADON).At({0.76f, TABLE_Y, 0.15f}),
        CupOfTea(CELADON).At({0.865f, TABLE_Y, 0.02f}),
        CupOfTea(CELADON).At({0.76f, TABLE_Y, -0.12f}),
        TeaCaddy(COBALT).At({0.79f, TABLE_Y, -0.43f}),
        IncenseBurner().At({-0.82f, TABLE_Y, 0.47f}, 20),
        StitchedBook(Rgb(0x30486E)).At({-0.82f, TABLE_Y, 0.15f}, 8),
        PlumSprig(random, BLOSSOM).At({-0.76f, TABLE_Y, -0.55f}, -7),
    });
}

Props OnAStand(Props thing) {
    constexpr float SIZE = 0.8f;
    // The stool is scaled before the thing is added, so the thing keeps its own size. Its foot
    // goes to the scaled seat, at 0.8 * 0.4 = 0.32.
    return DrumStool(Finish::Timber, TIMBER).Scale(SIZE).Add(thing.Move({0, SIZE * STOOL_HEIGHT, 0}));
}

Props UnderTheMoonWindow(Random& random) {
    constexpr float TOP = 0.52f;
    return Together({
        Sideboard({2.2f, TOP, 0.45f}, TIMBER),
        LiddedJar(COBALT).Scale(0.26f).At({0.9f, TOP, 0}),
        StitchedBook(Rgb(0x30486E)).Scale(1.4f).At({-0.8f, TOP, 0}, 80),
        OnAStand(Vase(Rgb(0x7FA392)).Scale(0.55f)).At({1.55f, 0, 0}),
        OnAStand(Bonsai(random).Scale(0.85f)).At({-1.58f, 0, 0}),
    });
}

// The bough shares the vase's x and starts 0.45 above the sideboard, so that it seems to grow out
// of the vase; shift both alike.
Props UnderThePainting(Random& random) {
    constexpr float TOP = 0.62f;
    return Together({
        Sideboard({2.8f, TOP, 0.45f}, TIMBER),
        Vase(PORCELAIN).Scale(0.5f).At({1.15f, TOP, 0}),
        PlumBough(random, 2, 0.07f, Rgb(0xE8506A)).Scale(0.85f).At({1.15f, TOP + 0.45f, -0.02f}),
        LiddedJar(CELADON).Scale(0.28f).At({-1.1f, TOP, 0}),
    });
}

Props Furnishings() {
    // Takes a group built about the origin and facing -z, sets it 0.4 in from the north wall, then
    // turns it about the room's middle to its own wall. Turning before moving would leave all the
    // groups at the north.
    const auto against = [](float wall, Props things) {
        return things.Move({0, FLOOR, WALL - 0.4f}).Turn({0, wall, 0});
    };
    // One generator serves two walls. A braced list is evaluated in order, so the bonsai draws
    // before the bough, and an extra draw for the first changes the second.
    Random random(3);
    return Together({
        against(NORTH, UnderTheMoonWindow(random)),
        against(EAST, CurioShelves(TIMBER).At({-0.95f, 0, 0}).Add(CurioShelves(TIMBER).At({0.95f, 0, 0}))),
        against(SOUTH, UnderThePainting(random)),
        Around(2, Cushion(Rgb(0x7A3028)).At({0, FLOOR, 1.42f})),
        AtCorners({2.25f, FLOOR, 3.15f}, FloorLantern(TIMBER)),
        AtCorners({3.2f, 1.2f, 2.45f}, HangingLantern(Rgb(0xE8452A), CEILING - 1.2f, 0.7f)),
    });
}

Props View() {
    constexpr float VALLEY = -3;
    Random random(8);
    return Together({
        PlumBough(random, 3, 0.05f, Rgb(0xF58CA0))
            .Scale(2)
            .Turn({0, 0, 62})
            .Move({1.45f, 0.35f, WALL + 0.7f}),
        {Finish::Luminous, Plane(glm::vec2(2 * SKY_RADIUS)).Move({0, VALLEY, 0}).Paint(Rgb(0xC4CBB8))},
        Skyline({.distance = 26, .foot = VALLEY, .height = 5.5f, .count = 38, .color = Rgb(0x2F5F56)},
                Afternoon()),
        Skyline({.distance = 50, .foot = VALLEY, .height = 12, .count = 34, .color = Rgb(0x5C8492)},
                Afternoon()),
    });
}

}  // namespace

Place TeaRoom() {
    return {
        .climate = Afternoon(),
        .setLighting = {.key = {Bearing(-76, 45), Rgb(0xFFE9CC), 0.85f}, .ambient = Rgb(0x908880)},
        .sheets =
            {
                {.name = "Table top",
                 .role = Sheet::Role::Solid,
                 .surface = Rectangle(TABLE, Level(TABLE_Y)),
                 .texels = {1024, 896},
                 .pattern = TableTop},
                {.name = "Floor",
                 .surface = Expanse(WALL, 1.5f, Level(FLOOR)),
                 .cells = {12, 12},
                 .texels = {1280, 1280},
                 .pattern = Flooring},
                LandscapePainting({0, 0.95f, WALL - 0.03f}, {3.2f, 1.4f}, SOUTH),
                // The players' couplet: watch a game in silence; play a piece without regret.
                CalligraphyScroll(U"觀棋不語", {1.25f, 0.74f, WALL - 0.02f}, NORTH),
                CalligraphyScroll(U"落子無悔", {-1.25f, 0.74f, WALL - 0.02f}, NORTH),
                {.name = "Moon wall",
                 .role = Sheet::Role::Solid,
                 .surface = PiercedPanel({{-BAY, SILL - 0.2f}, {BAY, CEILING}}, MOON_WINDOW, MOON_RADIUS),
                 .cells = {48, 4},
                 .texels = {384, 96},
                 .pattern = Limewash},
                PlasterWall(EAST),
                PlasterWall(SOUTH),
                PaperWindows(0, 2 * WALL, WEST),
                PaperWindows(-1.5f * BAY, BAY, NORTH),
                PaperWindows(1.5f * BAY, BAY, NORTH),
                SkyDome(Afternoon()),
            },
        .furnish =
            [] {
                // The props are built when furnish is called, not when the Place is made.
                return Together(
                    {Room(), WoodenTable(TABLE, FLOOR, TIMBER), OnTheTable(), Furnishings(), View()});
            },
    };
}

}  // namespace Content
