/*
 * Models small tableware from lathed profiles, whose points are a radius and a height, joined with
 * tubes, bands, spheres and flat planes. Parts that differ in colour are painted before they are
 * added to one another, so the order of Paint and Add decides what shares a colour. The finished
 * shapes are then grouped by finish into the Props that are returned. Lids, linings and handles
 * overlap the body they belong to, which hides their open ends.
 */
#include "content/environments/props/tableware.h"

#include <cmath>

#include "content/environments/finishes.h"
#include "content/environments/props/patterns.h"

namespace Content {
namespace {

using Base::Rgb;
using Platform::Vertex;

constexpr int SIDES = 20;

Shape Turned(const std::vector<glm::vec2>& profile, int sides = SIDES) {
    return Lathe(Spline(profile, 2), sides);
}

Shape Pool(float radius, float height) {
    // Runs from the rim inwards at one height, so that it faces up as the top of a lathed body
    // does. The extra ring at 0.7 gives vertices between the rim and the middle.
    return Lathe({{radius, height}, {radius * 0.7f, height}, {0, height}}, SIDES);
}

Shape Band(float radius, float height, float width) {
    // Three sides of a diamond section. The inner lower side is left out, so the band needs a body
    // behind it to hide the gap.
    return Lathe({{radius, height - width},
                  {radius + width, height},
                  {radius, height + width},
                  {radius - width, height}},
                 SIDES);
}

}  // namespace

Props Teapot(Base::Color glaze) {
    Shape pot = Turned({{0.05f, 0}, {0.082f, 0.025f}, {0.09f, 0.06f}, {0.074f, 0.096f}, {0.046f, 0.11f}}, 24);
    pot.Add(Turned({{0.047f, 0.113f}, {0.034f, 0.124f}, {0.008f, 0.131f}, {0.013f, 0.144f}, {0, 0.153f}}));
    // The spout starts at x = 0.075, inside the wall, which is about 0.087 out at that height, so
    // no gap shows at the join.
    pot.Add(Tube(
        Spline({glm::vec3(0.075f, 0.045f, 0), {0.112f, 0.06f, 0}, {0.126f, 0.085f, 0}, {0.146f, 0.102f, 0}},
               3),
        {0.022f, 0.008f}, 8));
    // Both ends of the handle lie inside the wall as well: 0.07 out at a height of 0.09, and 0.078
    // out at 0.03.
    pot.Add(Tube(Spline({glm::vec3(-0.07f, 0.09f, 0),
                         {-0.115f, 0.104f, 0},
                         {-0.142f, 0.076f, 0},
                         {-0.12f, 0.04f, 0},
                         {-0.078f, 0.03f, 0}},
                        3),
                 {0.009f, 0.007f}, 6));
    // The pot already has its glaze when the band joins it, so the tint of 0.4 reaches the band
    // alone.
    return {Finish::Glazed, pot.Paint(glaze).Add(Band(0.048f, 0.111f, 0.004f).Paint(glaze).Tint(0.4f))};
}

Props CupOfTea(Base::Color glaze) {
    static const Tones TEA(0xD9A23C, 0x8A4A16);
    Shape cup =
        Lathe({{0.018f, 0}, {0.02f, 0.006f}, {0.035f, 0.016f}, {0.043f, 0.03f}, {0.047f, 0.044f}}, SIDES)
            .Paint(glaze);
    // The lining starts at the very point where the outer wall ends, so the two colours meet at
    // the rim. It goes down to 0.028, below the tea at 0.032, and the tea's radius of 0.04 carries
    // its edge just past the lining.
    cup.Add(Lathe({{0.047f, 0.044f}, {0.044f, 0.045f}, {0.038f, 0.028f}}, SIDES).Paint(PORCELAIN).Tint(1.2f));
    cup.Add(Pool(0.04f, 0.032f).Edit([](Vertex& vertex) {
        vertex.color = glm::vec4(TEA.At(vertex.uv.y * 0.9f) * 1.3f, 1);
    }));
    // Lifts what has been added so far. The saucer comes afterwards and so stays on y = 0, with
    // the cup's foot resting in its well.
    cup.Move({0, 0.005f, 0});
    cup.Add(Lathe({{0.045f, 0}, {0.064f, 0.012f}, {0.06f, 0.0125f}}, SIDES).Paint(glaze).Tint(1.2f));
    // The saucer's upper face stops at a radius of 0.015, within the cup's foot of 0.018, which
    // covers the hole.
    return {
        Finish::Glazed,
        cup.Add(
            Lathe({{0.06f, 0.0125f}, {0.042f, 0.005f}, {0.015f, 0.004f}}, SIDES).Paint(glaze).Tint(0.5f))};
}

Props TeaCaddy(Base::Color bands) {
    Shape caddy = Turned({{0.034f, 0}, {0.054f, 0.03f}, {0.055f, 0.065f}, {0.034f, 0.09f}}).Paint(PORCELAIN);
    caddy.Add(Band(0.0545f, 0.066f, 0.003f).Add(Band(0.053f, 0.028f, 0.003f)).Paint(bands));
    // The lid begins at 0.086, a little below the top of the body at 0.09, so that the overlap
    // closes the joint.
    const Shape lid =
        Turned({{0.037f, 0.086f}, {0.034f, 0.098f}, {0.008f, 0.104f}, {0.01f, 0.114f}, {0, 0.12f}})
            .Paint(bands);
    return {Finish::Glazed, caddy.Add(lid)};
}

Props IncenseBurner() {
    Shape bowl =
        Turned({{0.02f, 0.018f}, {0.064f, 0.028f}, {0.074f, 0.052f}, {0.06f, 0.076f}, {0.068f, 0.088f}});
    // Turns the lip over and down to 0.074, below the ash at 0.078. The ash is wide enough to meet
    // it, so the open bottom of the lip is hidden.
    bowl.Add(Lathe({{0.068f, 0.088f}, {0.06f, 0.09f}, {0.053f, 0.074f}}, SIDES));
    bowl.Add(Around(3, Tube({{0.05f, 0, 0}, {0.044f, 0.03f, 0}}, {0.007f, 0.014f}, 6)));
    bowl.Add(Around(2, Tube(Spline({glm::vec3(0.064f, 0.086f, -0.018f),
                                    {0.074f, 0.112f, -0.013f},
                                    {0.074f, 0.112f, 0.013f},
                                    {0.064f, 0.086f, 0.018f}},
                                   2),
                            {0.005f, 0.005f}, 5)));
    // Shared by the stick, its glowing end and the smoke, so that they stay together if it is
    // moved.
    const glm::vec3 tip(0.012f, 0.175f, 0.02f);
    std::vector<glm::vec3> smoke;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f;
        // At t = 0 the offsets vanish and the smoke leaves from the tip. At t = 1 it is 0.36
        // higher, has drifted 0.05 towards -x and has wound through 620 degrees, on a circle that
        // has widened to 0.035.
        smoke.push_back(tip + glm::vec3(-0.05f * t * t, 0.36f * t, 0) + Bearing(620 * t) * (0.035f * t));
    }
    return Props(Finish::Glazed, bowl.Paint(BRONZE))
        .Add(Finish::Halo, Wisp(smoke, {0.003f, 0.028f}, {0.05f, 0.055f, 0.065f}))
        .Add(Finish::Matt, Pool(0.056f, 0.078f).Paint(Rgb(0xC9C2B4)))
        .Add(Finish::Matt, Tube({{0, 0.07f, 0}, tip}, {0.0022f, 0.0022f}, 4).Paint(Rgb(0x8A3A22)))
        .Add(Finish::Luminous, Sphere(0.0036f, 6).Move(tip).Paint(Rgb(0xFF8A3C)));
}

Props Brazier() {
    constexpr int COALS = 26;
    constexpr glm::vec3 EMBER{1.9f, 0.3f, 0.025f};
    Shape bowl = Turned({{0.06f, 0.015f},
                         {0.1f, 0.035f},
                         {0.11f, 0.068f},
                         {0.122f, 0.078f},
                         {0.106f, 0.08f},
                         {0.095f, 0.055f}});
    bowl.Add(Around(3, Tube({{0.085f, 0, 0}, {0.075f, 0.03f, 0}}, {0.009f, 0.016f}, 6)));
    Shape coals = Pool(0.1f, 0.058f).Tint(EMBER);
    // Size, heat and turn come from a hash of the coal's index, so the coals are the same at each
    // call.
    for (int i = 0; i < COALS; ++i) {
        Shape coal = Sphere(0.016f + 0.007f * Hash(i), 6).Edit([&](Vertex& vertex) {
            // The first bound falls from 1 for the coal in the middle to 0.25 for the last, near
            // the rim, so the glow lies differently on them. The normals are those of the round
            // sphere, as the squashing comes later.
            const float heat = Ramp(1.0f - 0.03f * i, -0.2f, vertex.normal.y);
            vertex.color =
                glm::vec4(glm::mix(glm::vec3(0.035f, 0.028f, 0.028f), EMBER, heat * Hash(i, 1)), 1);
        });
        coal.Scale({1.3f, 0.8f, 0.9f}).Turn({0, 180 * Hash(i, 2), 0});
        // Steps of the golden angle keep neighbours from lining up, and the square root spreads
        // the coals evenly over the area: the first lies 0.012 from the middle and the last 0.085.
        coals.Add(coal.Move(Bearing(137.5f * i) * 0.086f * std::sqrt((i + 0.5f) / COALS) +
                            glm::vec3(0, 0.064f, 0)));
    }
    return Props(Finish::Glazed, bowl.Paint(CAST_IRON).Add(Band(0.118f, 0.078f, 0.005f).Paint(BRONZE)))
        .Add(Finish::Luminous, coals)
        .Add(Lamp{{0, 0.17f, 0}, glm::vec3(0.07f, 0.028f, 0.004f), 0.12f});
}

Props DishOfFruit(Base::Color glaze, Base::Color fruit) {
    Shape dish = Lathe(
        {{0.05f, 0}, {0.095f, 0.018f}, {0.105f, 0.028f}, {0.094f, 0.023f}, {0.05f, 0.008f}, {0, 0.006f}}, 24);
    dish.Paint(PORCELAIN).Add(Band(0.103f, 0.027f, 0.003f).Paint(glaze));
    const Shape body = Sphere(0.04f, 14).Scale({1, 0.8f, 1}).Paint(fruit);
    // Set at 0.032, the top of a fruit whose radius of 0.04 has been squashed to 0.8.
    const Shape calyx =
        Around(4, Sphere(0.01f, 4).Scale({1, 0.3f, 0.7f}).Move({0.009f, 0.032f, 0})).Paint(Rgb(0x4D5A26));
    // The fruit is copied because Add changes the shape it is called on. At 0.046 from the axis
    // the three centres are 0.0797 apart, so fruits of radius 0.04 just touch.
    return {Finish::Glazed,
            dish.Add(Around(3, Shape(body).Add(calyx).Turn({0, 20, -14}).Move({0.046f, 0.042f, 0})))};
}

Props StitchedBook(Base::Color cover) {
    constexpr glm::vec3 SIZE{0.19f, 0.02f, 0.27f};
    const Base::Color paper = Rgb(0xCDBE9A);
    // The pages are a little smaller than the cover and end at 0.019, so their top does not
    // coincide with the cover at 0.02.
    Shape book = Box(SIZE - glm::vec3(0.004f, 0.002f, 0.004f)).Paint(paper).Move({0, SIZE.y / 2, 0});
    book.Add(Plane({SIZE.x, SIZE.z}, {8, 10}).Paint(cover).Move({0, SIZE.y, 0}));
    // The lift keeps flat pieces from sharing a plane with what they lie on. The seal takes twice
    // the label's lift because it lies within the label.
    const auto lay = [&](glm::vec2 size, glm::vec2 at, float lift, Base::Color color) {
        book.Add(Plane(size, {1, 4}).Paint(color).Move({at.x, SIZE.y + lift, at.y}));
    };
    lay({0.042f, 0.16f}, {-0.055f, 0.035f}, 0.0006f, paper);
    lay({0.016f, 0.016f}, {-0.055f, -0.025f}, 0.0012f, Rgb(0xB8402C));
    lay({0.0025f, SIZE.z}, {0.072f, 0}, 0.0006f, paper);
    // The stitches run from x = 0.0715 to 0.0945, that is from the line beside the spine to the
    // edge at 0.095.
    for (const float z : {-0.1f, -0.035f, 0.035f, 0.1f}) lay({0.023f, 0.0025f}, {0.083f, z}, 0.0006f, paper);
    return {Finish::Matt, book};
}

Props OpenFan() {
    constexpr int RIBS = 14;
    constexpr float SPREAD = 110, LENGTH = 0.27f, BARE = 0.11f;
    // Two cells to a fold put a vertex on each rib and one halfway between, which the pleats need
    // to show.
    Shape leaf = Grid({RIBS * 2, 12}, [](glm::vec2 uv) {
        const float fold = FromRepeat(uv.x * RIBS, 1) * 0.012f;
        return Bearing((uv.x - 0.5f) * SPREAD) * glm::mix(BARE, LENGTH, uv.y) +
               glm::vec3(0, 0.005f + fold, 0);
    });
    leaf.Edit([](Vertex& vertex) {
        const float pleat = 1 - 0.35f * FromRepeat(vertex.uv.x * RIBS, 1);
        static const Tones WASH(0xC4B798, 0x35605C);
        const float hills = Ramp(0.1f, -0.25f, vertex.uv.y - 0.15f - 0.7f * Noise({vertex.uv.x * 4, 3}));
        // The outermost row has uv.y of exactly 1 and takes the far tone in full, as a border.
        vertex.color = glm::vec4(WASH.At(vertex.uv.y == 1 ? 1 : hills) * pleat, 1);
    });
    Shape ribs;
    // Fourteen folds need fifteen ribs. The first and the last are the guards, thicker and as long
    // as the leaf; the others stop where it begins. They start 0.025 behind the origin, so they
    // cross at the rivet.
    for (int rib = 0; rib <= RIBS; ++rib) {
        const bool guard = rib % RIBS == 0;
        const glm::vec3 along = Bearing(SPREAD * rib / RIBS - SPREAD / 2);
        ribs.Add(
            Tube({along * -0.025f, along * (guard ? LENGTH : BARE)}, {0.003f, guard ? 0.006f : 0.0035f}, 4));
    }
    return {Finish::Matt, leaf.Add(ribs.Move({0, 0.006f, 0}).Paint(Rgb(0xA67C48)))};
}

// The last point of the profile turns in and down from the rim, which gives the mouth an inner
// edge.
Props Vase(Base::Color glaze) {
    return {Finish::Glazed, Turned({{0.15f, 0},
                                    {0.2f, 0.25f},
                                    {0.3f, 0.6f},
                                    {0.24f, 0.8f},
                                    {0.09f, 0.88f},
                                    {0.11f, 1},
                                    {0.06f, 0.97f}},
                                   14)
                                .Paint(glaze)};
}

Props LiddedJar(Base::Color glaze) {
    Shape jar =
        Lathe({{0.27f, 0}, {0.42f, 0.25f}, {0.46f, 0.5f}, {0.39f, 0.72f}, {0.22f, 0.82f}}, 12).Paint(glaze);
    // The lid starts at 0.8, outside and below the jar's open top at 0.82, and so covers it.
    jar.Add(Lathe({{0.27f, 0.8f}, {0.25f, 0.9f}, {0.06f, 0.94f}, {0, 1}}, 12).Paint(glaze).Tint(0.5f));
    return {Finish::Glazed, jar};
}

}  // namespace Content
