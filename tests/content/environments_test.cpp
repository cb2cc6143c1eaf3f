// Every place must leave room for the game and the camera, and show no hole from wherever the camera goes.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/environments/baked_place.h"
#include "content/environments/environments.h"
#include "content/environments/props/surfaces.h"
#include "content/modelling/ray_tracer.h"
#include "content/set/dimensions.h"

namespace Content {

// GoogleTest finds this by the argument's namespace, and PrintToStringParamName makes the test's
// name from it, so a scene name has to be unique and of letters, digits and underscores.
void PrintTo(const Environment& environment, std::ostream* out) {
    *out << environment.sceneName;
}

namespace {

// All that is drawn solid.
Shape Solids(const Place& place) {
    Shape solids;
    const Props props = place.furnish();
    for (const Finish finish : FINISHES) {
        // Halo and Unseen are left out, so that neither can pass for a wall that closes a hole nor
        // count as something in the way.
        if (finish != Finish::Halo && finish != Finish::Unseen) solids.Add(props[finish]);
    }
    for (const Sheet& sheet : place.sheets) solids.Add(Grid(sheet.cells, sheet.surface));
    return solids;
}

class EveryEnvironment : public testing::TestWithParam<Environment> {
protected:
    // Declared before the tracer, which is built from it: members are initialised in the order of
    // their declaration.
    const Shape solids = Solids(GetParam().describe());
    const RayTracer tracer{solids};
};

TEST_P(EveryEnvironment, HasABareLevelTableUnderTheBoardAndTheCapturedRows) {
    constexpr int STEPS = 60;
    constexpr float ABOVE = 1, TOLERANCE = 0.0005f;
    for (int i = 0; i <= STEPS; ++i) {
        for (int j = 0; j <= STEPS; ++j) {
            // Spreads the steps over the whole table: 0 gives -1, 30 gives 0 and 60 gives 1, times
            // the half width or half length.
            const glm::vec2 at =
                (glm::vec2(i, j) * (2.0f / STEPS) - 1.0f) * glm::vec2(TABLE_HALF_WIDTH, TABLE_HALF_LENGTH);
            // Slightly askew, so as not to slip through the very edge between two triangles.
            const Base::Ray down{{at.x + 1e-4f, TABLE_Y + ABOVE, at.y + 3e-4f}, {0, -1, 0}};
            // Two lengths of one ray pin the surface down: nothing may be met within 0.9995, and
            // something must be by 1.0005. A prop on the table fails the first, a gap or a sunken
            // top the second.
            ASSERT_FALSE(tracer.IsBlocked(down, ABOVE - TOLERANCE)) << "covered at " << at.x << ", " << at.y;
            ASSERT_TRUE(tracer.IsBlocked(down, ABOVE + TOLERANCE)) << "no table at " << at.x << ", " << at.y;
        }
    }
}

TEST_P(EveryEnvironment, KeepsOutOfTheCamerasRoom) {
    for (const Platform::Vertex& vertex : solids.vertices) {
        const glm::vec3 at = vertex.position;
        const float distance = glm::length(at);
        // The room is the part of a ball round the origin that lies above the camera's lowest
        // pitch; a point at distance d is above that pitch when its height exceeds d times the
        // sine.
        const bool inside =
            distance < CAMERA_MAX_DISTANCE && at.y > distance * std::sin(glm::radians(CAMERA_MIN_PITCH));
        ASSERT_FALSE(inside) << at.x << ", " << at.y << ", " << at.z;
    }
    // A large triangle can cross the room with its corners all outside, which the vertices do not
    // show, so rays are sent out from the centre as well.
    for (int yaw = 0; yaw < 360; ++yaw) {
        for (float pitch = CAMERA_MIN_PITCH; pitch < 90; pitch += 2)
            ASSERT_FALSE(tracer.IsBlocked({{0, 0, 0}, Bearing(yaw, pitch)}, CAMERA_MAX_DISTANCE))
                << yaw << ", " << pitch;
    }
}

TEST_P(EveryEnvironment, FillsTheViewInEveryDirection) {
    constexpr float HIGHEST_SEEN = 35;  // At the top of a tall screen.
    for (const float side : {20.0f, 110.0f, 200.0f, 290.0f}) {
        // The camera's pitch differs with its side, from 2 degrees above the lowest at side 20 to
        // 29 above it at side 290.
        const glm::vec3 eye = Bearing(side, CAMERA_MIN_PITCH + side / 10) * CAMERA_MAX_DISTANCE;
        for (float yaw = 0.3f; yaw < 360; yaw += 1.7f) {
            for (float pitch = -89.6f; pitch < HIGHEST_SEEN; pitch += 0.9f)
                ASSERT_TRUE(tracer.IsBlocked({eye, Bearing(yaw, pitch)}, 2 * SKY_RADIUS))
                    << side << ": " << yaw << ", " << pitch;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryEnvironment, testing::ValuesIn(Environments().begin(), Environments().end()),
                         testing::PrintToStringParamName());

TEST(BakedPlace, DrawsEveryTriangleInExactlyOneZone) {
    const Shape globe = Sphere(3.5f, 24);
    BakedPlace baked({.furnish = [&] { return Props(Finish::Matt, globe); }});
    std::size_t indices = 0;
    for (const Zone zone : ZONES) {
        const Platform::MeshData part = baked.MeshOf(Finish::Matt, zone);
        EXPECT_FALSE(part.indices.empty());
        indices += part.indices.size();
    }
    // A triangle that was left out, or drawn in two zones, would change the sum.
    EXPECT_EQ(indices, globe.indices.size());
}

TEST(BakedPlace, WaterMirrorsWhatStandsBeyondIt) {
    // The pond reaches 3 from the origin each way, half a unit to a texel, and the wall stands
    // past its edge at z 8.
    const Sheet pond{.role = Sheet::Role::Water,
                     .surface = Rectangle({6, 6}, Level(-1)),
                     .texels = {12, 12},
                     .pattern = [](glm::vec3, glm::vec2) { return Coat{}; }};
    const auto redWall = [] {
        return Props(Finish::Luminous, Box({4, 8, 1}).Move({0, 0, 8}).Tint({1, 0, 0}));
    };
    const Platform::Bitmap water =
        BakedPlace({.climate = {.sun = glm::vec3(0)}, .furnish = redWall}).Paint(pond);
    // Column 6 is at the middle, in line with the wall. Row 11 shows its red and no green, while
    // row 0, at the opposite edge, shows none of the red, so the colour is a reflection and not a
    // tint over the whole pond.
    EXPECT_GT(water.At(6, 11).r, 100);
    EXPECT_EQ(water.At(6, 11).g, 0);
    EXPECT_EQ(water.At(6, 0).r, 0);
}

}  // namespace
}  // namespace Content
