/*
 * Assembles tables, seats and cabinets from boxes and from profiles that are turned or swept. The
 * tables take the floor's height and fill the space from there to TABLE_Y, so they come out in
 * their final place. The other pieces are built on y = 0 for the caller to scale, move and turn.
 * Finer forms come from editing vertices after a shape is made, and repeated parts from AtCorners,
 * Around or mirrored copies.
 */
#include "content/environments/props/furniture.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "base/random.h"
#include "content/environments/props/tableware.h"
#include "content/set/dimensions.h"

namespace Content {

using Base::Rgb;

Props WoodenTable(glm::vec2 halfSize, float floor, Base::Color timber) {
    Shape frame = Moulding(halfSize,
                           {{-0.05f, -0.17f},
                            {-0.005f, -0.16f},
                            {-0.005f, -0.1f},
                            {-0.035f, -0.085f},
                            {-0.035f, -0.06f},
                            {0.012f, -0.045f},
                            {0.018f, -0.015f},
                            {0.011f, -0.004f},
                            {0, 0}},
                           16);
    // The leg stops 0.1 below the top while the frame hangs down to 0.17, so the joint is hidden.
    // The floor must lie more than 0.1 below TABLE_Y.
    const float height = TABLE_Y - floor - 0.1f;
    Shape leg = Box({0.11f, height, 0.11f}, 0.015f, 6).Move({0, height / 2, 0});
    leg.Edit([&](Platform::Vertex& vertex) {  // Bowed out at the knee and drawn in to a hoof.
        // Follows a sine up the leg: about 0.014 inwards at the foot, 0.035 outwards at 0.58 of
        // the height and nearly straight at the top. The box's six divisions give it vertices to
        // bend.
        const float bow = 0.035f * std::sin(vertex.position.y / height * 3.4f - 0.4f);
        vertex.position += glm::vec3(bow, 0, bow);
    });
    return Props(Finish::Timber, frame.Move({0, TABLE_Y, 0}).Paint(timber))
        .Add(AtCorners({halfSize.x - 0.07f, floor, halfSize.y - 0.07f}, {Finish::Timber, leg.Paint(timber)}));
}

Props RoundStoneTable(float radius, float floor, Base::Color stone) {
    const float drop = floor - TABLE_Y;
    Shape table = Lathe({{radius - 0.1f, -0.15f},
                         {radius + 0.01f, -0.13f},
                         {radius + 0.035f, -0.08f},
                         {radius + 0.035f, -0.035f},
                         {radius + 0.018f, -0.008f},
                         {radius - 0.006f, -0.001f}},
                        80);
    // Heights are measured down from the table top. With a drop of -0.65 they climb through -0.65,
    // -0.57, -0.51, -0.325, -0.2 and -0.15; a drop shallower than -0.4 would put the waist above
    // the point that follows it.
    table.Add(Lathe({{0.62f, drop},
                     {0.62f, drop + 0.08f},
                     {0.42f, drop + 0.14f},
                     {0.5f, drop / 2},
                     {0.42f, -0.2f},
                     {radius - 0.1f, -0.15f}},
                    32));
    return {Finish::Stone, table.Move({0, TABLE_Y, 0}).Paint(stone)};
}

Props SlabTable(glm::vec2 halfSize, float floor, Base::Color stone) {
    Shape slab =
        Moulding(halfSize, {{-0.1f, -0.14f}, {0.01f, -0.13f}, {0.02f, -0.11f}, {0.02f, -0.02f}, {0, 0}}, 16);
    const float height = TABLE_Y - floor - 0.1f;
    const Shape pier =
        Box({0.26f, height, halfSize.y * 1.5f}, 0.04f, 5).Move({halfSize.x * 0.6f, floor + height / 2, 0});
    // The slab is moved before the piers join it, because they already stand at their final height
    // and would be lifted twice.
    return {Finish::Stone, slab.Move({0, TABLE_Y, 0}).Add(Around(2, pier)).Paint(stone)};
}

Props Cushion(Base::Color cloth) {
    const std::vector<glm::vec2> profile{
        {0.36f, 0}, {0.43f, 0.06f}, {0.37f, 0.13f}, {0.18f, 0.15f}, {0, 0.11f}};
    Shape cushion = Lathe(Spline(profile, 2), 48).Paint(cloth);
    cushion.Edit([](Platform::Vertex& vertex) {
        // Eight seams around the cushion. The fourth power keeps them narrow: 1 on a seam, 0.06 a
        // quarter of the way to the next and 0 midway. A seam sinks by 14% and draws in by 4%.
        const float seam = std::pow(0.5f + 0.5f * std::cos(vertex.uv.x * 8 * glm::two_pi<float>()), 4.0f);
        vertex.position *= glm::vec3(1 - 0.04f * seam, 1 - 0.14f * seam, 1 - 0.04f * seam);
    });
    // Smoothing follows the edit, which has changed the slopes, and comes before the button is
    // added so that the two don't blend.
    return {Finish::Matt, cushion.Smooth().Add(Sphere(0.035f, 8).Move({0, 0.1f, 0}).Paint(cloth).Tint(0.5f))};
}

Props DrumStool(Finish finish, Base::Color color) {
    constexpr int SIDES = 32;
    constexpr float TOP = STOOL_HEIGHT;
    Shape drum = Lathe({{0.23f, 0},
                        {0.285f, 0.08f},
                        {0.31f, 0.2f},
                        {0.285f, 0.32f},
                        {0.25f, TOP - 0.015f},
                        {0.225f, TOP},
                        {0.19f, TOP}},
                       SIDES)
                     .Paint(color);
    // The top is made of separate rings so that this dark groove has crisp edges instead of
    // shading into the seat.
    drum.Add(Lathe({{0.19f, TOP}, {0.175f, TOP}}, SIDES).Paint(color).Tint(0.45f));
    drum.Add(Lathe({{0.175f, TOP}, {0.09f, TOP}, {0, TOP}}, SIDES).Paint(color));
    const Shape hoop =
        Lathe({{0.29f, 0.095f}, {0.305f, 0.108f}, {0.293f, 0.12f}}, SIDES).Paint(color).Tint(0.55f);
    // The second hoop is the first one mirrored, its middle at 0.4 - 0.108 = 0.292.
    return {finish, drum.Add(hoop).Add(Shape(hoop).Scale({1, -1, 1}).Move({0, TOP, 0}))};
}

Props Sideboard(glm::vec3 size, Base::Color timber) {
    constexpr int DOORS = 4;
    constexpr float LEG = 0.14f;
    // Legs, body and the 0.05 top add up to size.y, so things can be stood at exactly that height.
    // At 0.52 the body is 0.33 high, from 0.14 to 0.47.
    const float body = size.y - LEG - 0.05f, door = size.x / DOORS;
    Shape chest = Box({size.x, body, size.z}, 0.01f, 6).Move({0, LEG + body / 2, 0}).Paint(timber).Tint(0.5f);
    chest.Add(
        Box({size.x + 0.2f, 0.05f, size.z + 0.08f}, 0.012f, 10).Move({0, size.y - 0.025f, 0}).Paint(timber));
    Props sideboard =
        AtCorners({size.x / 2 - 0.03f, size.y / 2 - 0.02f, size.z / 2 - 0.03f},
                  {Finish::Timber, Box({0.08f, size.y - 0.04f, 0.08f}, 0.01f, 2).Paint(timber)});
    for (int i = 0; i < DOORS; ++i) {
        const glm::vec3 centre(door * (i + 0.5f) - size.x / 2, LEG + body / 2, -size.z / 2);
        chest.Add(Box({door - 0.07f, body - 0.09f, 0.03f}, 0.012f, 2).Move(centre).Paint(timber));
        // Even doors have the pull on the right and odd ones on the left, so doors pair up. At a
        // width of 2.2 the first two pulls are at -0.64 and -0.46.
        const glm::vec3 pull = centre + glm::vec3((i % 2 == 0 ? 1 : -1) * (door / 2 - 0.09f), 0, -0.02f);
        sideboard.Add(Finish::Glazed, Sphere(0.035f, 8).Scale({1, 1, 0.4f}).Move(pull).Paint(Rgb(0xC9A25A)));
    }
    return sideboard.Add(Finish::Timber, chest);
}

Props CurioShelves(Base::Color timber) {
    constexpr int BAYS = 3, LEVELS = 4;
    constexpr float BAY = 0.62f, LEVEL = 0.56f, DEPTH = 0.4f, HEIGHT = 2.5f;
    constexpr std::array GLAZES{CELADON, PORCELAIN, RED_CLAY, COBALT, Rgb(0xB98A44)};
    // The seed is fixed, so two calls give identical shelves. Each curio draws its scale and then
    // its shift; an added draw changes all that follow.
    Base::Random random(5);
    Props shelves;
    Shape frame = Box({BAYS * BAY + 0.1f, 0.05f, DEPTH + 0.04f}, 0.01f, 3).Move({0, HEIGHT, 0});
    for (int bay = 0; bay <= BAYS; ++bay)
        frame.Add(Box({0.045f, HEIGHT, DEPTH}, 0, 8).Move({BAY * (bay - BAYS / 2.0f), HEIGHT / 2, 0}));
    for (int bay = 0; bay < BAYS; ++bay) {
        for (int level = 0; level < LEVELS; ++level) {
            // The middle bay's shelves sit 0.2 higher than its neighbours', except the lowest,
            // which is level across all three.
            const glm::vec3 at(BAY * (bay + 0.5f - BAYS / 2.0f),
                               0.14f + LEVEL * level + (level > 0 ? 0.2f * (bay % 2) : 0), 0);
            frame.Add(Box({BAY, 0.04f, DEPTH}, 0, 2).Move(at - glm::vec3(0, 0.02f, 0)));
            // One step up moves 3 places through the five glazes and one step across moves 2, so
            // curios side by side or one above the other never match. Another number of glazes
            // could break this.
            const Base::Color glaze = GLAZES[(bay * 2 + level * 3) % GLAZES.size()];
            Props curio = (bay + level) % 2 == 0 ? LiddedJar(glaze).Scale(random.Range(0.24f, 0.34f))
                                                 : Vase(glaze).Scale(random.Range(0.34f, 0.44f));
            shelves.Add(curio.Move(at + glm::vec3(random.Range(-0.08f, 0.08f), 0, -0.04f)));
        }
    }
    return shelves.Add(Finish::Timber, frame.Paint(timber));
}

}  // namespace Content
