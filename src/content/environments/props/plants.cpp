/*
 * Grows plants out of thin leaf shapes and tapering tubes, with variation taken from the caller's
 * generator. Small parts are modelled at the origin, tilted and turned there, and then moved to
 * their place on a stem, so the turn has to come before the last move. Trees and boughs are put
 * together from smaller builders such as pads, sprays and blossoms. As one generator runs through
 * the nested calls, adding or reordering a draw changes what is grown after it.
 */
#include "content/environments/props/plants.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/environments/props/landscape.h"
#include "content/environments/props/patterns.h"

namespace Content {
namespace {

using Base::Random;
using Base::Rgb;
using Platform::Vertex;

// Braces, because they alone fix the order in which the numbers are drawn.
glm::vec3 Jitter(Random& random, glm::vec3 reach) {
    // A reach of 0 still uses up a number, so one call takes three draws whatever the reach.
    return reach * glm::vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

// A ribbon that rises from the origin, arches over along +z and ends in a point.
Shape Blade(float length, float width, float arch) {
    return Grid({1, 3}, [=](glm::vec2 uv) {
        const float t = uv.y;
        return glm::vec3((uv.x - 0.5f) * width * (1 - t * t * t), length * t * (1 - 0.6f * arch * t),
                         length * arch * t * t);
    });
}

// One branch still to be grown, as handed down the recursion. `radius` is that of its thick end.
struct Twig {
    glm::vec3 from;
    float lean;  // Degrees from upright.
    float length;
    float radius;
};

// Walks out the branch joint by joint, kinking to either side in turn, and grows shoots from the
// joints before it wraps its own path in a tube. `forks` drops by 1 per level and ends the
// recursion: 2 forks give 1 + 3 + 9 = 13 branches.
void GrowPlum(Props& tree, Random& random, const Twig& twig, int forks, const Shape& blossom) {
    constexpr int JOINTS = 4;
    std::vector<glm::vec3> path{twig.from};
    for (int joint = 0; joint < JOINTS; ++joint) {
        const float side = joint % 2 == 0 ? 1.0f : -1.0f;
        const glm::vec3 heading = Bearing(twig.lean + side * random.Range(5.0f, 28.0f));
        // The heading lies in the horizontal plane; putting its z into y stands it up, so that a
        // lean of 0 points upwards.
        path.push_back(path.back() +
                       glm::vec3(heading.x, heading.z, random.Range(-0.3f, 0.3f)) * (twig.length / JOINTS));
        if (forks > 0 && joint < JOINTS - 1) {
            const Twig shoot{path.back(), twig.lean + side * random.Range(30.0f, 55.0f),
                             twig.length * (0.62f - 0.08f * joint), twig.radius * 0.55f};
            GrowPlum(tree, random, shoot, forks - 1, blossom);
        }
        // Branches with two or more forks left stay bare. That test comes first, so they draw no
        // chance.
        if (forks > 1 || !random.Chance(0.7f)) continue;
        const glm::vec3 facing = glm::vec3(-80, 0, 0) + Jitter(random, {45, 45, 0});
        const float size = random.Range(0.55f, 1.1f);
        // Moved up before the turn, the blossom is lifted off the bark in the direction that it
        // faces.
        tree.Add(Finish::Foliage,
                 Shape(blossom).Scale(size).Move({0, twig.radius * 1.5f, 0}).Turn(facing).Move(path.back()));
    }
    tree.Add(Finish::Matt,
             Tube(path, {twig.radius, twig.radius * 0.35f}, forks > 0 ? 5 : 3).Paint(Rgb(0x544036)));
}

// A flat cloud of needles.
Props PinePad(Random& random, float radius, bool snowy) {
    static const Tones NEEDLES(0x5F8458, 0x2A4A3A);
    Props pad(Finish::Matt, Sphere(radius * 0.8f, 6).Scale({1, 0.25f, 1}).Tint(NEEDLES.dark));
    for (int i = 0; i < 60; ++i) {
        // A positive turn about x points a tuft down: under snow they droop by about 10 degrees
        // and spread less, otherwise they rise by about 8.
        const glm::vec3 heading =
            glm::vec3(snowy ? 10 : -8, 0, 0) + Jitter(random, {snowy ? 13 : 24, 180, 0});
        Shape tuft = Leaf(radius * 0.45f, radius * 0.09f).Turn(Jitter(random, {10, 40, 80}));
        tuft.Move({0, 0, radius * random.Range(0.45f, 0.72f)}).Turn(heading);
        pad.Add(Finish::Foliage, tuft.Tint(NEEDLES.At(random.Value())));
    }
    if (snowy)
        pad.Add(SnowCap(glm::vec3(0.88f, 0.42f, 0.85f) * radius)
                    .At({0, radius * 0.08f, 0}, random.Range(0.0f, 360.0f)));
    return pad;
}

}  // namespace

Shape Leaf(float length, float width) {
    const float fold = width * 0.18f;
    Shape leaf;
    // Root, one side, tip, other side. The sides are raised by `fold`, so the two triangles meet
    // in a shallow crease from root to tip.
    leaf.vertices = {{{0, 0, 0}},
                     {{-width / 2, fold, length * 0.36f}},
                     {{0, 0, length}},
                     {{width / 2, fold, length * 0.36f}}};
    leaf.indices = {0, 1, 2, 0, 2, 3};
    return leaf;
}

Props FallenLeaf(Random& random) {
    static const Tones DRY(0xBFA258, 0x64803A);
    const float length = random.Range(0.14f, 0.21f), bend = random.Range(-0.03f, 0.03f), age = random.Value();
    Shape leaf = Grid({2, 4}, [&](glm::vec2 uv) {
        // Zero at both ends and widest at 0.37 of the length, where uv.y to the power 0.7 is 0.5.
        const float across = (uv.x - 0.5f) * 0.034f * std::sin(std::pow(uv.y, 0.7f) * glm::pi<float>());
        return glm::vec3(across + bend * uv.y * uv.y, 0.003f + 0.5f * std::abs(across),
                         (uv.y - 0.5f) * length);
    });
    return {Finish::Foliage, leaf.Edit([&](Vertex& vertex) {
                // Two columns of cells put vertices at exactly uv.x = 0.5, so the comparison picks
                // out the midrib and darkens it.
                vertex.color =
                    glm::vec4(DRY.At(age + 0.3f - 0.6f * vertex.uv.y) * (vertex.uv.x == 0.5f ? 0.7f : 1), 1);
            })};
}

Shape BambooSpray(Random& random) {
    static const Tones GREEN(0x9DB84C, 0x3C6A30);
    constexpr int LEAVES = 9;
    const float reach = random.Range(0.3f, 0.6f), age = random.Value();
    Shape spray = Leaf(reach, 0.012f).Tint(GREEN.dark);
    for (int i = 0; i < LEAVES; ++i) {
        // Leaves come in threes: i = 5 is whorl 1, finger 1, thus 0.7 of the way out and, before
        // the jitter, 38 degrees to one side.
        const int whorl = i / 3, finger = i % 3 - 1;
        const glm::vec3 heading = glm::vec3(22, finger * 38, 0) + Jitter(random, {22, 16, 55});
        Shape leaf = Leaf(random.Range(0.22f, 0.36f), 0.055f).Turn(heading);
        spray.Add(leaf.Move({0, 0, reach * (0.4f + 0.3f * whorl)})
                      .Tint(GREEN.At(age * 0.6f + random.Value() * 0.4f)));
    }
    return spray;
}

Props Bamboo(Random& random, int sprays) {
    static const Tones CULM(0xB4BE62, 0x4F8444);
    constexpr float HEIGHT = 7;
    const glm::vec3 lean = Jitter(random, {0.05f, 0, 0.05f});
    // Foliage is placed by the same curve as the culm, so it stays attached. The bend grows with
    // height: at 1 the lean counts 1.12 times, at 7 it counts 12.9 times.
    const auto at = [&](float height) {
        return glm::vec3(0, height, 0) + lean * height * (1 + height * 0.12f);
    };
    const float radius = random.Range(0.035f, 0.07f), nodes = random.Range(1.7f, 2.3f),
                firstNode = random.Value();

    Shape culm = Tube({at(-0.2f), at(0.3f), at(1), at(2), at(3.5f), at(HEIGHT)}, {radius, radius * 0.7f}, 6);
    culm.Tint(CULM.At(random.Value())).Edit([&](Vertex& vertex) {
        vertex.uv.x = vertex.uv.x * nodes + firstNode;
    });
    Props bamboo(Finish::Cane, culm);
    for (int i = 0; i < sprays; ++i) {
        const glm::vec3 heading = Jitter(random, {25, 180, 0});
        const glm::vec3 node = at(random.Range(0.8f, 3.2f));
        bamboo.Add(Finish::Foliage, BambooSpray(random).Turn(heading).Move(node));
    }
    const glm::vec3 crownHeading = Jitter(random, {30, 180, 0});
    const Shape crown = BambooSpray(random).Scale(1.9f).Turn(crownHeading);
    return bamboo.Add(Finish::Foliage, Shape(crown).Move(at(random.Range(3.4f, HEIGHT))));
}

Props GrassTuft(Random& random, float height, Base::Color color) {
    Shape tuft;
    for (int i = 0; i < 14; ++i) {
        const glm::vec3 own = 1.0f + Jitter(random, {0.35f, 0.6f, 0.3f});
        tuft.Add(Blade(height * own.x, 0.022f, 0.6f * own.y)
                     .Move({0, 0, 0.02f})
                     .Turn({0, i * 137.5f, 0})
                     .Paint(color)
                     .Tint(own.z));
    }
    return {Finish::Foliage, tuft};
}

Props Fern(Random& random) {
    static const Tones GREEN(0x86AE48, 0x35652F);
    constexpr int FRONDS = 7, PAIRS = 10;
    Shape fern;
    for (int i = 0; i < FRONDS; ++i) {
        Shape frond;
        for (int pair = 1; pair <= PAIRS; ++pair) {
            const float t = static_cast<float>(pair) / PAIRS;
            // Longest a little before the middle of the frond, and about a fifth of that at the
            // tip, where t = 1 gives a sine of 0.19.
            const Shape leaflet = Leaf(0.16f * std::sin(0.5f + 2.45f * t), 0.05f).Tint(GREEN.At(1 - t));
            for (const float side : {-1.0f, 1.0f})
                frond.Add(Shape(leaflet)
                              .Turn({10, side * (80 - 35 * t), 0})
                              .Move({0, t * (0.62f - 0.45f * t), 0.48f * t}));
        }
        frond.Scale(random.Range(0.75f, 1.15f));
        fern.Add(frond.Turn(glm::vec3(-10, i * 360.0f / FRONDS, 0) + Jitter(random, {16, 16, 10})));
    }
    return {Finish::Foliage, fern};
}

Shape PlumBlossom(Base::Color petals) {
    Shape petal;
    petal.vertices = {{{0, 0, 0}},
                      {{-0.22f, 0.08f, 0.3f}},
                      {{-0.12f, 0.14f, 0.5f}},
                      {{0.12f, 0.14f, 0.5f}},
                      {{0.22f, 0.08f, 0.3f}}};
    petal.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4};
    // Vertex 0 is the root that the three triangles share. Its darkening multiplies the painted
    // colour, so Paint has to come first.
    petal.Paint(petals).vertices[0].color *= glm::vec4(0.7f, 0.2f, 0.25f, 1);
    return Around(5, petal).Add(Plane({0.14f, 0.14f}).Move({0, 0.08f, 0}).Paint(Rgb(0xF5D060)));
}

Props PlumBough(Random& random, int forks, float blossomSize, Base::Color petals) {
    Props bough;
    GrowPlum(bough, random, {{0, 0, 0}, 0, 1, 0.008f + 0.006f * forks}, forks,
             PlumBlossom(petals).Scale(blossomSize));
    return bough;
}

Props PlumSprig(Random& random, Base::Color petals) {
    constexpr float LIFT = 0.012f;
    const Shape blossom = PlumBlossom(petals).Scale(0.05f);
    const Shape bud = Sphere(0.008f, 6).Paint(petals).Tint({0.9f, 0.55f, 0.6f});
    const std::vector<std::vector<glm::vec2>> twigs{
        {{0, 0}, {0.015f, 0.1f}, {-0.015f, 0.2f}, {0.012f, 0.3f}, {0, 0.39f}, {0.02f, 0.48f}},
        {{0.015f, 0.1f}, {0.06f, 0.16f}, {0.065f, 0.23f}, {0.09f, 0.29f}},
        {{-0.015f, 0.2f}, {-0.06f, 0.25f}, {-0.062f, 0.32f}, {-0.08f, 0.37f}}};
    Props sprig;
    for (const auto& twig : twigs) {
        std::vector<glm::vec3> path;
        path.reserve(twig.size());
        for (const glm::vec2 joint : twig) path.emplace_back(joint.x, LIFT, joint.y);
        // More joints make a thicker twig: 0.009 for the main one, which still clears y = 0 from
        // its LIFT of 0.012.
        sprig.Add(Finish::Matt, Tube(path, {0.0015f * twig.size(), 0.003f}, 5).Paint(Rgb(0x3A2C26)));
        sprig.Add(Finish::Foliage, Shape(bud).Move(path.back()));
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const glm::vec3 place = path[i] + Jitter(random, {0.014f, 0, 0.02f}) + glm::vec3(0, LIFT, 0);
            sprig.Add(Finish::Foliage, Shape(blossom).Turn(Jitter(random, {25, 180, 0})).Move(place));
            sprig.Add(Finish::Foliage,
                      Shape(bud).Move((path[i] + path[i + 1]) * 0.5f + Jitter(random, {0.012f, 0, 0})));
        }
    }
    return sprig;
}

Props Pine(Random& random, bool snowy) {
    constexpr int BOUGHS = 8;
    const auto trunk = Spline({glm::vec3(0, -0.3f, 0),
                               {0.3f, 0.7f, 0.1f},
                               {0.1f, 1.5f, -0.1f},
                               {0.5f, 2.2f, 0},
                               {0.45f, 2.8f, 0.1f}},
                              3);
    Shape wood = Tube(trunk, {0.19f, 0.04f}, 7);
    Props pine = PinePad(random, 0.55f, snowy).Move(trunk.back());
    for (int i = 0; i < BOUGHS; ++i) {
        // The last bough starts at trunk[11], so the spline has to yield at least 12 points. Mind
        // this when changing BOUGHS, the control points or their subdivision.
        const glm::vec3 fork = trunk[4 + i];
        // Steps of 150 degrees return to the same bearing only after 12 boughs, so no two of these
        // 8 point the same way. They shorten upwards from 1.45 to 0.68.
        const glm::vec3 out = Bearing(90 + i * 150.0f) * (1.45f - 0.11f * i);
        const glm::vec3 tip = fork + out + Jitter(random, glm::vec3(0.1f));
        wood.Add(Tube({fork, fork + out * 0.5f + glm::vec3(0, -0.14f, 0), tip}, {0.06f, 0.025f}, 4));
        pine.Add(PinePad(random, 0.66f - 0.025f * i, snowy).Move(tip));
    }
    return pine.Add(Finish::Stone, wood.Paint(Rgb(0x5C463A)));
}

Props Bonsai(Random& random) {
    const Shape pot = Lathe({{0.13f, 0}, {0.2f, 0.11f}, {0.18f, 0.11f}, {0, 0.09f}}, 12).Paint(Rgb(0x44586A));
    // The scaled trunk begins at 0.1 - 0.3 * 0.24 = 0.028, beneath the pot's filling at 0.09. The
    // pot is added after the scaling and so keeps its own size.
    return Pine(random, false).Scale(0.24f).Move({-0.04f, 0.1f, 0}).Add(Finish::Glazed, pot);
}

Props Willow(Random& random) {
    static const Tones GREEN(0x6C8A48, 0x2A4630);
    constexpr int BOUGHS = 7, STRANDS = 20;
    const glm::vec3 crotch(0.3f, 1.5f, 0);
    Shape wood = Tube({{0, -0.3f, 0}, {0.05f, 0.7f, 0.05f}, crotch}, {0.2f, 0.12f}, 6);
    Shape leaves;
    for (int i = 0; i < BOUGHS; ++i) {
        const glm::vec3 out = Bearing(i * 360.0f / BOUGHS) * random.Range(1.0f, 1.6f),
                        up(0, random.Range(1.3f, 1.9f), 0);
        const auto bough = Spline(std::vector{crotch, crotch + out * 0.35f + up * 0.75f,
                                              crotch + out * 0.75f + up, crotch + out + up * 0.8f},
                                  2);
        wood.Add(Tube(bough, {0.08f, 0.015f}, 3));
        for (int strand = 0; strand < STRANDS; ++strand) {
            // Strands hang from bough[2] to bough[6], the outer part, so the spline must yield at
            // least 7 points.
            const glm::vec3 top =
                bough[2 + strand % 5] + Jitter(random, {0.35f, 0.12f, 0.35f}) + glm::vec3(0, 0.12f, 0);
            Shape fall = Leaf(random.Range(0.9f, 2.3f), 0.085f).Tint(GREEN.At(random.Value()));
            leaves.Add(fall.Turn(glm::vec3(87, 0, 0) + Jitter(random, {3, 180, 0})).Move(top));
        }
    }
    return Props(Finish::Matt, wood.Paint(Rgb(0x40342C))).Add(Finish::Foliage, leaves);
}

Shape LotusBloom(Base::Color heart, Base::Color tips) {
    constexpr std::array BREADTH{0.2f, 0.95f, 0.85f, 0.0f};
    constexpr std::array REACH{0.0f, 0.5f, 0.8f, 1.0f};
    Shape petal = Grid({2, 3}, [&](glm::vec2 uv) {
        // The grid's three cells put uv.y at thirds, which map to rows 0 to 3; both tables need
        // one entry per row.
        const auto row = std::lround(uv.y * 3);
        const float across = (uv.x - 0.5f) * BREADTH[row], along = REACH[row];
        return glm::vec3(across * 0.08f, across * across * 0.06f + along * along * 0.04f, along * 0.14f);
    });
    petal.Edit([&](Vertex& vertex) {
        // Edges blush more than the middle, 1 against 0.45 of uv.y, and the square below makes the
        // very tip fully coloured.
        const float blush = vertex.uv.y * (0.45f + std::abs(vertex.uv.x - 0.5f) * 1.1f);
        vertex.color =
            glm::vec4(glm::mix(Linear(heart), Linear(tips), std::max(blush, vertex.uv.y * vertex.uv.y)), 1);
    });
    // The outer ring works on a copy, because the inner one scales and turns `petal` itself. The
    // 20 degrees set the inner petals off from the outer.
    return Around(8, Shape(petal).Turn({-8, 0, 0}).Tint(0.6f))
        .Add(Around(6, petal.Scale(0.82f).Turn({-38, 20, 0})));
}

Props LotusFlower(float height) {
    Shape flower = LotusBloom(Rgb(0xFFF2EA), Rgb(0xF27CA2)).Tint(1.5f);
    flower.Add(Lathe({{0.012f, 0}, {0.026f, 0.045f}, {0, 0.047f}}, 6).Paint(Rgb(0xF5D060)));
    flower.Add(Tube({{0.03f, -height, 0}, {0, 0, 0}}, {0.008f, 0.007f}, 3).Paint(Rgb(0x4A7040)));
    return {Finish::Foliage, flower.Move({0, height, 0})};
}

Props LotusLeaf(Random& random, float radius, float height, int veins) {
    static const Tones GREEN(0x5E9462, 0x28584A);
    // The rim rises no more than the leaf stands high, so a leaf at height 0 lies flat.
    const float phase = random.Range(0.0f, 6.0f), cup = std::min(height, 0.25f * radius);
    const glm::vec3 green = GREEN.At(random.Value());
    Shape leaf = Lathe({{radius, cup}, {radius * 0.35f, cup * 0.55f}, {0, 0}}, veins * 3);
    leaf.Edit([&](Vertex& vertex) {
        // Five whole waves close without a seam. uv.y is 0 at the rim and 1 at the centre, so the
        // wave dies out inwards.
        const float wave = std::sin(vertex.uv.x * 5 * glm::two_pi<float>() + phase) * (1 - vertex.uv.y);
        vertex.position *= glm::vec3(1 + 0.035f * wave, 1 + 0.35f * wave, 1 + 0.035f * wave);
        const float vein = FromRepeat(vertex.uv.x * veins, 1) < 0.1f ? 0.03f * veins : 0;
        vertex.color = glm::vec4(green * (vertex.uv.y == 1 ? 1.8f : 1 - 0.7f * vertex.uv.y + vein), 1);
    });
    // Tilted before it is raised, the leaf pivots on the top of its stem. The tilt grows with
    // height: up to 15 degrees at 0.3.
    leaf.Smooth().Turn(Jitter(random, {50 * height, 180, 0})).Move({0, height, 0});
    return {Finish::Foliage,
            leaf.Add(Tube({{0, -0.01f, 0}, {0, height - 0.01f, 0}}, {0.008f, 0.007f}, 3).Tint(GREEN.dark))};
}

}  // namespace Content
