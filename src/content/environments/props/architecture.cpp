/*
 * Builds joinery, railings, roofs and whole buildings from boxes, tubes and profiles that are
 * turned or swept. Flat work is laid out along x; mouldings and rings are made level and then
 * stood up by Upright. Buildings with like sides model one side and let Around repeat it, so a
 * side must meet its neighbour at the corners. The small parts feed the large ones: the pavilion,
 * pagoda and hall start from Roof, and the hall adds Column, Wainscot and Lattice. No state is
 * kept between calls, so parts can be built in any order.
 */
#include "content/environments/props/architecture.h"

#include <algorithm>
#include <cmath>

#include "content/environments/finishes.h"
#include "content/environments/props/landscape.h"
#include "content/environments/props/patterns.h"

namespace Content {
namespace {

using Base::Rgb;

constexpr Base::Color PLINTH = Rgb(0x9A968C);
constexpr glm::vec3 LAMPLIGHT{1.8f, 0.85f, 0.25f};

Shape Bar(glm::vec2 from, glm::vec2 to, float width) {
    return Tube({glm::vec3(from, 0), glm::vec3(to, 0)}, glm::vec2(width * 0.62f), 3);
}

// The middle of each of `count` equal parts of a length that is centred on 0.
float Middle(int part, int count, float length) {
    // Four parts of a length of 8 have their middles at -3, -1, 1 and 3. The count must not be 0.
    return length * ((part + 0.5f) / count - 0.5f);
}

// Works on a copy, so the caller's shape stays level. What pointed up now faces -z, and what lay
// along z becomes height.
Shape Upright(const Shape& level) {
    return Shape(level).Turn({-90, 0, 0});
}

}  // namespace

Shape Lattice(glm::vec2 size, float module, float bar) {
    // Rounds to the nearest whole number of cells, then stretches them to fit. A size of 1.85 by
    // 3.1 with a module of 0.48 gives 4 by 6 cells of about 0.46 by 0.52. The floor of 1 keeps a
    // small panel from dividing by zero.
    const glm::ivec2 count = glm::max(glm::ivec2(size / module + 0.5f), 1);
    const glm::vec2 cell = size / glm::vec2(count), half = cell * 0.5f, inner = half - module * 0.22f;

    Shape motif;
    for (const float side : {-1.0f, 1.0f}) {
        motif.Add(Bar({-inner.x, side * inner.y}, {inner.x, side * inner.y}, bar));
        motif.Add(Bar({side * inner.x, -inner.y}, {side * inner.x, inner.y}, bar));
        motif.Add(Bar({0, side * inner.y}, {0, side * half.y}, bar));
        motif.Add(Bar({side * inner.x, 0}, {side * half.x, 0}, bar));
    }
    Shape lattice;
    for (int column = 0; column < count.x; ++column) {
        const float x = Middle(column, count.x, size.x);
        // Bars between cells run the full height or width, so they are laid once per boundary:
        // uprights on entering a column, crossbars during the first column alone. The outer edges
        // are left to the rim.
        if (column > 0) lattice.Add(Bar({x - half.x, -size.y / 2}, {x - half.x, size.y / 2}, bar));
        for (int row = 0; row < count.y; ++row) {
            const float y = Middle(row, count.y, size.y);
            if (column == 0 && row > 0)
                lattice.Add(Bar({-size.x / 2, y - half.y}, {size.x / 2, y - half.y}, bar));
            lattice.Add(Shape(motif).Move({x, y, 0}));
        }
    }
    const float rim = bar * 1.3f;
    lattice.Add(Upright(
        Moulding(size * 0.5f, {{-rim, -rim}, {rim, -rim}, {rim, rim}, {-rim, rim}, {-rim, -rim}}, 2)));
    return lattice.Move({0, size.y / 2, 0});
}

Shape Wainscot(glm::vec2 size, int panels) {
    Shape boarding = Box({size.x, size.y, 0.06f}, 0, panels).Tint(0.6f);
    for (int i = 0; i < panels; ++i)
        boarding.Add(Box({size.x / panels - 0.12f, size.y - 0.2f, 0.1f}, 0.018f)
                         .Move({Middle(i, panels, size.x), 0, 0}));
    boarding.Add(Box({size.x, 0.06f, 0.2f}, 0.012f, panels).Move({0, size.y / 2, 0}));
    return boarding.Move({0, size.y / 2, 0});
}

// The profile covers the outer side, one flat face and the inner side. Upright turns that face
// towards -z; the side towards +z stays open, so the ring is meant to be seen from -z.
Shape MoonFrame(float radius, float width, float depth) {
    const float outer = radius + width, half = depth / 2;
    return Upright(Lathe(
        {{outer, -half}, {outer, half}, {outer, half}, {radius, half}, {radius, half}, {radius, -half}}, 48));
}

Props Column(float height, Base::Color lacquer) {
    constexpr int RINGS = 8;
    std::vector<glm::vec3> axis;
    for (int ring = 0; ring <= RINGS; ++ring) axis.emplace_back(0, height * ring / RINGS, 0);
    return Props(Finish::Timber, Tube(axis, {0.115f, 0.1f}, 12).Paint(lacquer))
        .Add(Finish::Stone,
             Lathe({{0.15f, 0}, {0.19f, 0.06f}, {0.16f, 0.13f}, {0.1f, 0.14f}}, 12).Paint(PLINTH));
}

Props LatticeRailing(float length, int bays, float height, Base::Color timber) {
    const float bay = length / bays;
    Shape railing = Box({length, 0.04f, 0.065f}, 0.012f, bays * 3).Move({0, height, 0});
    const Shape panel =
        Lattice({bay - 0.08f, height * 0.6f}, height * 0.7f, 0.014f).Move({0, height * 0.14f, 0});
    // Stands from y = 0 to 0.06 above the rail's centre line. There is one post more than there
    // are bays, as both ends need one.
    const Shape post = Box({0.06f, height + 0.06f, 0.06f}, 0.012f).Move({0, height / 2 + 0.03f, 0});
    for (int i = 0; i < bays; ++i) railing.Add(Shape(panel).Move({Middle(i, bays, length), 0, 0}));
    for (int i = 0; i <= bays; ++i) railing.Add(Shape(post).Move({bay * i - length / 2, 0, 0}));
    return {Finish::Timber, railing.Paint(timber)};
}

Props StoneBalustrade(float length, int bays, Base::Color stone, bool snowy) {
    constexpr float RAIL = 0.56f, POST = 0.7f;
    const float bay = length / bays;
    Shape post = Box({0.16f, POST, 0.16f}, 0.015f, 2).Move({0, POST / 2, 0});
    post.Add(Lathe({{0.05f, 0}, {0.09f, 0.06f}, {0.07f, 0.13f}, {0, 0.17f}}, 8).Move({0, POST, 0}));
    Shape span = Box({bay, 0.08f, 0.11f}, 0.02f, 3).Move({0, RAIL, 0});
    span.Add(Box({bay, 0.32f, 0.07f}, 0, 3).Move({0, 0.16f, 0}));
    span.Add(Upright(Moulding({bay / 2 - 0.2f, 0.06f}, {{0.03f, 0.03f}, {0.015f, 0.055f}, {0, 0.03f}}))
                 .Move({0, 0.19f, 0}));
    for (const float x : {-bay / 5, bay / 5})
        span.Add(Lathe({{0.03f, 0.32f}, {0.055f, 0.38f}, {0.022f, 0.46f}, {0.05f, RAIL - 0.03f}}, 6)
                     .Move({x, 0, 0}));

    // A section owns the post at its left end alone, so that repeating it doesn't double the
    // posts. A run that starts where this one ends supplies the post there.
    Props section(Finish::Stone, span.Add(post.Move({-bay / 2, 0, 0})).Paint(stone));
    if (snowy) {
        section.Add(SnowCap({bay * 0.5f, 0.07f, 0.075f}).Move({0, RAIL + 0.035f, 0}));
        section.Add(SnowCap({0.09f, 0.09f, 0.09f}).Move({-bay / 2, POST + 0.115f, 0}));
    }
    Props balustrade;
    for (int i = 0; i < bays; ++i) balustrade.Add(Props(section).Move({Middle(i, bays, length), 0, 0}));
    return balustrade;
}

Props Coping(float length) {
    const int ribs = static_cast<int>(length / 0.2f);
    // With no depth of its own, the outline shrinks to a line along x, and the profile alone gives
    // the width: eaves 0.3 out on both sides, rising to a ridge at 0.22.
    Shape tiles = Moulding({length / 2, 0}, {{0.05f, -0.04f}, {0.3f, 0}, {0.15f, 0.08f}, {0, 0.22f}}, 12);
    tiles.Add(Box({length, 0.09f, 0.09f}, 0.02f, 12).Move({0, 0.25f, 0}));
    for (int i = 0; i < ribs; ++i)
        tiles.Add(Tube({{0, 0, -0.33f}, {0, 0.09f, -0.15f}, {0, 0.22f, 0}}, {0.04f, 0.04f}, 4)
                      .Move({Middle(i, ribs, length), 0, 0}));
    return {Finish::Matt, tiles.Paint(ROOF_TILE)};
}

Props Roof(int sides, float radius, float height, Base::Color tiles) {
    const glm::vec3 right = Bearing(180 - 180.0f / sides) * radius, left = right * glm::vec3(-1, 1, 1);
    // Maps u across one side and v from eaves to peak. The cube keeps the sweep near the eaves'
    // corners: it is 1 at a corner, where the roof reaches 10% further out and lifts by 0.17 of
    // the radius, but 0.125 halfway from the middle to it. The rise is hollow, about 0.34 of the
    // height at v = 0.5, and at v = 1 all points meet at the peak.
    const auto slope = [&](glm::vec2 uv) {
        const float toCorner = std::abs(2 * uv.x - 1), fromTop = 1 - uv.y;
        const float sweep = std::pow(toCorner * fromTop, 3.0f);
        const float rise = height * uv.y * (0.35f + 0.65f * uv.y) + 0.17f * radius * sweep;
        return glm::mix(left, right, uv.x) * (fromTop * (1 + 0.1f * sweep)) + glm::vec3(0, rise, 0);
    };
    Shape side = Grid({6, 4}, slope).Paint(tiles);
    side.Add(Grid({6, 1},
                  [&](glm::vec2 uv) {
                      return slope({uv.x, 0}) * (1 - 0.7f * uv.y) - glm::vec3(0, 0.02f, 0);
                  })
                 .Flip()
                 .Paint(VERMILION)
                 .Tint(0.4f));
    std::vector<glm::vec3> hip;
    // One hip per side is enough, since the next side brings its own. The samples crowd towards
    // the eaves, where the sweep bends the line most.
    for (const float v : {0.0f, 0.12f, 0.3f, 0.6f, 1.0f}) hip.push_back(slope({0, v}));
    side.Add(Tube(hip, glm::vec2(radius * 0.025f), 3).Paint(tiles).Tint(0.6f));
    const Shape finial = Lathe({{0.07f, -0.08f}, {0.03f, 0.03f}, {0.06f, 0.09f}, {0, 0.22f}}, 6)
                             .Scale(radius)
                             .Move({0, height, 0});
    return {Finish::Matt, Around(sides, side).Add(Shape(finial).Paint(Rgb(0xB08A48)))};
}

Props Pavilion(Base::Color tiles) {
    constexpr int SIDES = 6;
    constexpr float FLOOR = 0.25f, EAVES = 2.1f, RADIUS = 1.25f;
    const glm::vec3 corner = Bearing(180.0f / SIDES) * RADIUS;
    Shape side =
        Tube({corner, corner + glm::vec3(0, 1, 0), corner + glm::vec3(0, EAVES, 0)}, {0.08f, 0.07f}, 6);
    // A hexagon's edge is as long as its radius, so a beam of length RADIUS reaches from post to
    // post. With another number of sides this length would no longer fit.
    side.Add(Box({RADIUS, 0.2f, 0.06f}).Move({0, EAVES - 0.15f, corner.z}));
    for (const float y : {0.2f, 0.42f}) side.Add(Box({RADIUS, 0.05f, 0.05f}).Move({0, FLOOR + y, corner.z}));
    const glm::vec3 lamp(0, 1.5f, 0);
    return Roof(SIDES, 1.9f, 1.3f, tiles)
        .Move({0, EAVES - 0.05f, 0})
        .Add(Finish::Matt, Around(SIDES, side).Paint(VERMILION))
        .Add(Finish::Stone,
             Lathe({{1.6f, -0.5f}, {1.6f, FLOOR}, {1.6f, FLOOR}, {0, FLOOR}}, SIDES).Paint(PLINTH))
        .Add(Finish::Luminous, Sphere(0.18f, 8).Move(lamp).Tint(LAMPLIGHT))
        .Add(Finish::Halo, Halo(LAMPLIGHT * 0.2f, 1.1f).Move(lamp))
        .Add(Lamp{lamp, LAMPLIGHT, 0.2f});
}

Props Pagoda(int storeys, Base::Color tiles) {
    constexpr int SIDES = 4;
    constexpr float STOREY = 0.85f;
    Props pagoda;
    for (int i = 0; i < storeys; ++i) {
        // Each storey is narrower than the one below. The width stays positive up to eleven
        // storeys, where the last half width is 0.02.
        const float half = 0.62f - 0.06f * i;
        const Shape window =
            Upright(Plane({half * 0.6f, 0.3f})).Move({0, 0.52f, -half - 0.02f}).Tint(LAMPLIGHT);
        // A lower roof rises 0.55, less than the 0.85 of a storey, so its slopes meet inside the
        // storey above; the top one has nothing to hide it and goes up to 0.9.
        pagoda.Add(Roof(SIDES, half * 2.5f, i + 1 < storeys ? 0.55f : 0.9f, tiles)
                       .Move({0, STOREY, 0})
                       .Add(Finish::Matt,
                            Box({2 * half, STOREY, 2 * half}).Move({0, STOREY / 2, 0}).Paint(VERMILION))
                       .Add(Finish::Luminous, Around(SIDES, window))
                       .Move({0, STOREY * i, 0}));
    }
    return pagoda;
}

Props ArchBridge(Base::Color stone) {
    constexpr float HALF_LENGTH = 4.5f, HALF_WIDTH = 0.5f, ARCH = 1.15f;
    constexpr int POSTS = 15;
    const auto deck = [](float x) { return 0.2f + 1.3f * Ramp(HALF_LENGTH, 0, std::abs(x)); };
    // The underside of the bridge: the highest of three round arches, or 0 between them, where the
    // flank comes down as a pier. Clamping at 0 keeps the root defined outside an arch.
    const auto soffit = [](float x) {
        const auto arch = [x](float centre, float radius) {
            return std::sqrt(std::max(0.0f, radius * radius - (x - centre) * (x - centre)));
        };
        return std::max({arch(0, ARCH), arch(-2.1f, 0.55f), arch(2.1f, 0.55f)});
    };
    Shape flank = Grid({90, 1}, [&](glm::vec2 uv) {
        const float x = (2 * uv.x - 1) * HALF_LENGTH;
        return glm::vec3(x, glm::mix(soffit(x), deck(x), uv.y), -HALF_WIDTH);
    });
    std::vector<glm::vec3> rail;
    for (int i = 0; i < POSTS; ++i) {
        const float x = Middle(i, POSTS, 2 * HALF_LENGTH);
        rail.emplace_back(x, deck(x) + 0.26f, -HALF_WIDTH);
        flank.Add(Tube({rail.back() - glm::vec3(0, 0.3f, 0), rail.back() + glm::vec3(0, 0.12f, 0)},
                       {0.055f, 0.045f}, 4));
    }
    // The rail goes in after the loop has gathered its points, so it passes through all the posts.
    // Half a turn gives the other flank, which fits because the outline is symmetrical in x.
    return {Finish::Matt, Around(2, flank.Add(Tube(rail, {0.04f, 0.04f}, 4))).Paint(stone)};
}

Props TempleHall(Base::Color stone, Base::Color tiles) {
    constexpr int BAYS = 3;
    constexpr float BAY = 1.7f, WIDTH = BAYS * BAY, STEP = 0.14f, DADO = 0.75f, EAVES = 2.9f;
    // The top lies at 2 * STEP, where doors and columns stand, and the base goes down to -0.4,
    // below the ground. The box added next is a single step at half that height.
    Shape plinth = Box({WIDTH + 1, 2 * STEP + 0.4f, 4}, 0.02f, 8).Move({0, STEP - 0.2f, 1.4f});
    plinth.Add(Box({BAY, STEP, 0.5f}, 0.02f, 3).Move({0, STEP / 2, -0.8f}));
    const Shape walls = Box({WIDTH, EAVES + 0.5f, 3}, 0, 3).Move({0, EAVES / 2, 1.9f}).Paint(VERMILION);

    Shape joinery = Wainscot({BAY, DADO}, 4).Tint(Linear(VERMILION));
    joinery.Add(Lattice({BAY - 0.2f, EAVES - DADO}, 0.42f, 0.028f).Paint(VERMILION).Move({0, DADO, 0}));
    const Shape paper = Upright(Plane({BAY, EAVES})).Move({0, EAVES / 2, 0.04f}).Paint(Rgb(0xF2C88A));
    const Props doors = Props(Finish::Timber, joinery).Add(Finish::Luminous, paper);

    Props hall = Roof(4, 5, 2.4f, tiles).Move({0, EAVES + 0.25f, 1.9f});
    // Depths run from front to back: columns at 0.2, lattice at 0.3, glowing paper at 0.34 and
    // wall at 0.4. The paper must stay between the last two to shine through the lattice.
    for (int bay = 0; bay < BAYS; ++bay)
        hall.Add(Props(doors).Move({Middle(bay, BAYS, WIDTH), 2 * STEP, 0.3f}));
    for (int post = 0; post <= BAYS; ++post)
        hall.Add(Column(EAVES, VERMILION).Scale(1.2f).Move({BAY * post - WIDTH / 2, 2 * STEP, 0.2f}));
    return hall.Add(Finish::Stone, plinth.Paint(stone)).Add(Finish::Matt, walls);
}

}  // namespace Content
