// From a finger on the glass to the thing under it: input, the camera's rays and the colliders.
#include <gmock/gmock.h>

#include "harness/runtime_test.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

using namespace Platform;

class PointingTest : public Testing::RuntimeTest {
protected:
    // Shapes have a size of one unit before scaling, so the scale is the box's edge or the disc's
    // diameter and height.
    SceneObject& AddSolid(Collider::Shape shape, glm::vec3 position, float scale) {
        SceneObject& object = Root().AddChild();
        object.local = {.position = position, .scale = glm::vec3(scale)};
        object.Add<Collider>().shape = shape;
        return object;
    }

    std::vector<TouchPhase> PhasesAfter(std::vector<InputFrame::Finger> fingers) {
        hand.fingers = std::move(fingers);
        Step();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : runtime->input.Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

// The pointer follows finger 7 alone: when finger 8 lands, no new press is reported. A canceled
// finger is gone in the next frame without an Ended of its own, and the pointer keeps its last
// position when its finger lifts.
TEST_F(PointingTest, FingersGoThroughTheirPhasesAndDriveThePointer) {
    using enum TouchPhase;
    using testing::ElementsAre;
    const Input& input = runtime->input;

    EXPECT_THAT(PhasesAfter({{7, {10, 10}}}), ElementsAre(Began));
    EXPECT_TRUE(input.WasPointerPressed());
    EXPECT_THAT(PhasesAfter({{7, {13, 14}}, {8, {50, 50}}}), ElementsAre(Moved, Began));
    EXPECT_EQ(input.Touches()[0].delta, glm::vec2(3, 4));
    EXPECT_FALSE(input.WasPointerPressed());
    EXPECT_THAT(PhasesAfter({{7, {13, 14}}, {8, {50, 50}, true}}), ElementsAre(Stationary, Canceled));
    EXPECT_THAT(PhasesAfter({}), ElementsAre(Ended));
    EXPECT_TRUE(input.WasPointerReleased());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(13, 14));
    EXPECT_THAT(PhasesAfter({}), ElementsAre());
}

// The point goes to the screen and back as a ray, which must pass through it again. The tall
// screen's aspect of 0.5625 is below minAspect, so both conversions have to make the same
// allowance for it.
TEST_F(PointingTest, ARayThroughAProjectedPointMeetsThatPointOnAnyScreen) {
    auto& camera = Root().AddChild().Add<Camera>();
    camera.minAspect = 1;
    camera.Object().local = {{1, 3, -4}, Base::FromEuler({35, -10, 0})};
    const glm::vec3 point(0.5f, 0.2f, 0.3f);
    for (const bool orthographic : {false, true}) {
        for (const glm::vec2 size : {glm::vec2(1280, 720), glm::vec2(720, 1280)}) {
            camera.orthographic = orthographic;
            runtime->screen.size = size;
            const Base::Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
            EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
        }
    }
}

// The box reaches from -2 to 2 on each axis. The disc stands above it from y 2 to 4 with a radius
// of 1, so a ray at 0.6, 0.6 (0.85 from the axis) meets its top and one at 0.8, 0.8 (1.13) falls
// past it to the box.
TEST_F(PointingTest, QueriesFindTheNearestActiveShapeOnTheirLayers) {
    SceneObject& box = AddSolid(Collider::Shape::Box, {0, 0, 0}, 4);
    SceneObject& disc = AddSolid(Collider::Shape::Cylinder, {0, 3, 0}, 2);
    const Scene& scene = runtime->scene;
    const auto down = [](float x, float z) { return Base::Ray{{x, 10, z}, {0, -1, 0}}; };

    EXPECT_EQ(Raycast(scene, down(0.6f, 0.6f)).value().point, glm::vec3(0.6f, 4, 0.6f));
    EXPECT_EQ(Raycast(scene, down(0.8f, 0.8f)).value().object, &box);  // Past the round edge.
    EXPECT_FALSE(Raycast(scene, down(2.1f, 0)));
    EXPECT_FALSE(Raycast(scene, {{0, 10, 0}, {0, 1, 0}}));

    disc.layer = IGNORE_RAYCAST_LAYER;
    EXPECT_EQ(Raycast(scene, down(0, 0)).value().object, &box);
    // The ray itself would miss the disc by 0.2, but the sphere's radius of 0.5 reaches it. The
    // distance is how far the centre travels, 10 - 4 - 0.5 = 5.5, so a limit of 5 finds nothing.
    // The mask names the layer that the plain Raycast above passes over.
    EXPECT_FLOAT_EQ(SphereCast(scene, down(1.2f, 0), 0.5f, 9, MaskOf(disc.layer)).value().distance, 5.5f);
    EXPECT_FALSE(SphereCast(scene, down(1.2f, 0), 0.5f, 5, MaskOf(disc.layer)));

    EXPECT_EQ(OverlapPoint(scene, {1.9f, -1.9f}), &box);
    box.SetActive(false);
    EXPECT_EQ(OverlapPoint(scene, {1.9f, -1.9f}), nullptr);
}

}  // namespace
