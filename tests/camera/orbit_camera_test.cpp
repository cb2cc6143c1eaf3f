/*
 * Drives an orbit camera through simulated frames and checks where it ends up. A request, whether
 * from a setter, a drag or the wheel, changes the wanted view (horizontal, vertical, distance),
 * and the applied view (x, y, Distance) catches up as frames run, so the tests let time pass
 * before they compare the applied one. Locks, obstacles, fades and curve animations are then laid
 * over that path.
 */
#include "orbit_fixture.h"
#include "platform/render/draw_list_2d.h"

namespace {

using namespace Platform;
using namespace Orbit;
using glm::vec3;
using Testing::IsNear;
using Orbiting = Testing::OrbitTest;

// A straight line from 0 to 1, so that half a second into an animation exactly half of the change
// is due.
const Curve ONE_SECOND{{{0, 0, 1, 1}, {1, 1, 1, 1}}};

TEST_F(Orbiting, EveryMovementTypeEndsOnTheSphereLookingAtTheTarget) {
    orbit.TargetOffset = {0, 1, 0};
    Step();
    for (const auto type :
         {CameraMovementType::Normal, CameraMovementType::Dynamic, CameraMovementType::Towars}) {
        orbit.MovementType = type;
        // At pitch 90 the camera is right above the offset target: 1 for the offset and 2 for the
        // distance give a height of 3. View point 3 then keeps the distance of 2 but looks along
        // +x, hence the eye at -2.
        orbit.SetCameraPositionWithView(0, 90, 2);
        EXPECT_THAT(Eye(), IsNear(vec3(0, 3, 0)));
        orbit.SetViewPoint(3);
        Run(3);
        EXPECT_THAT(Eye(), IsNear(vec3(-2, 1, 0)));
        EXPECT_THAT(orbit.Object().WorldRotation() * vec3(0, 0, 1), IsNear(vec3(1, 0, 0)));
    }
}

TEST_F(Orbiting, KeepsWithinItsLimits) {
    orbit.ClampVertical = orbit.ClampHorizontal = true;
    Step();
    // The horizontal limits are an upper bound and a lower one with its sign turned: {30, 10}
    // allows -10 to 30, while {360, 360} lets 500 through. The pitch is wrapped before it is
    // clamped to -20 to 80: -400 becomes -40 and then -20, and 370 becomes 10.
    const struct {
        glm::vec2 yawLimits;
        vec3 asked, granted;
    } cases[] = {{{360, 360}, {500, 100, 9}, {500, 80, 5}},
                 {{30, 10}, {50, -400, 0}, {30, -20, 1.5f}},
                 {{30, 10}, {-50, 370, 3}, {-10, 10, 3}}};
    for (const auto& each : cases) {
        orbit.XLimitClamp = each.yawLimits;
        orbit.SetHorizontal(each.asked.x);
        orbit.SetVertical(each.asked.y);
        orbit.SetDistance(each.asked.z);
        Run(4);
        EXPECT_THAT(Applied(), IsNear(each.granted));
    }
}

TEST_F(Orbiting, FollowsItsOwnButtonAndTheWheelUnlessLocked) {
    orbit.RotateInputKey = CameraMouseInputType::RightMouse;
    Step();
    // The left button is not the chosen one, so this drag must leave the view as it was. The same
    // drag with the right button turns 0.2 degrees a pixel: 20 across and 10 down.
    Drag({0, 0}, {100, 50}, Key::MouseLeft);
    EXPECT_THAT(Wanted(), IsNear(vec3(0, 45, 3)));
    hand.wheel = 1;
    Drag({0, 0}, {100, 50}, Key::MouseRight);
    EXPECT_THAT(Wanted(), IsNear(vec3(20, 35, 2.5f)));

    orbit.SetLocked(true);
    const vec3 before = Eye();
    Drag({0, 0}, {100, 50}, Key::MouseRight);
    EXPECT_EQ(Eye(), before);
    EXPECT_THAT(Wanted(), IsNear(vec3(20, 35, 2.5f)));
}

TEST_F(Orbiting, AFlingSpinsOnAndDiesAwayButAClickDoesNot) {
    orbit.AutoRotate = true;
    orbit.AutoRotSpeed = 0;
    Step();
    Drag({0, 0}, {640, 0}, Key::MouseLeft, 3);
    EXPECT_EQ(orbit.AutoRotSpeed, 0);

    Drag({0, 0}, {640, 0}, Key::MouseLeft, 29);
    EXPECT_NEAR(orbit.AutoRotSpeed, 20, 0.01);
    EXPECT_FALSE(runtime->input.cursorLocked);
    const float released = orbit.horizontal;
    Run(3);
    // A spin of 20 degrees a second that slows by 12 each second covers 20 * 20 / 24, about 16.7
    // degrees, and stops after some 1.7 seconds, well within the three that were run.
    EXPECT_NEAR(orbit.horizontal - released, 20.0 * 20 / (2 * 12), 0.5);
    EXPECT_EQ(orbit.AutoRotSpeed, 0);

    // Let go in a frame when the window has no size, there is nothing to measure the fling by.
    hand.SetHeld(Key::MouseLeft, true);
    Step();
    hand.mousePosition += glm::vec2(640, 0);
    Run(0.5f);
    runtime->screen.size = glm::vec2(0);
    hand.SetHeld(Key::MouseLeft, false);
    Run(1);
    EXPECT_EQ(orbit.AutoRotSpeed, 0);
    EXPECT_TRUE(std::isfinite(orbit.horizontal));
}

TEST_F(Orbiting, JumpsInFrontOfAnObstacleAndReturnsWhenItClears) {
    orbit.SetCameraPositionWithView(0, 0, 4);
    orbit.CollisionRadius = 0.5f;
    orbit.DetectCollisionLayers = MaskOf(0);
    SceneObject& wall = Spawn([](SceneObject& object) { object.Add<Collider>().center = {0, 0, -3}; });
    Step();
    // The wall pulls the applied distance in within a single frame, while the wanted one is still
    // there to return to. Once the wall has gone, the way back is eased, so after 0.45 seconds
    // Distance still lags behind.
    EXPECT_NEAR(orbit.Distance, 2, 1e-3);
    Run(1);
    wall.Destroy();
    Run(0.45f);
    EXPECT_NEAR(orbit.distance, 4, 1e-3);
    EXPECT_LT(orbit.Distance, 3.5f);
}

TEST_F(Orbiting, FadesInEvenWhileLockedAndOutAndInRoundAChangeOfTarget) {
    // Reads the fade off what the interface draws: the alpha of the last vertex, or 0 when nothing
    // is drawn.
    const auto opacity = [this] {
        DrawList2D list;
        runtime->ui.Draw(list);
        return list.vertices.empty() ? 0 : list.vertices.back().color.a;
    };
    orbit.SetLocked(true);
    Run(0.25f);
    EXPECT_NEAR(opacity(), 0.5, 0.01);
    Run(0.3f);
    EXPECT_EQ(opacity(), 0);

    orbit.SetLocked(false);
    SceneObject& next = Root().AddChild();
    next.local.position = {10, 0, 0};
    orbit.SetTarget(&next);
    // The target changes some frames after the call, when the screen is nearly covered, so that
    // the leap to the new place is not seen.
    ASSERT_TRUE(RunUntil([&] { return orbit.Target.Get() == &next; }, 1));
    EXPECT_GT(opacity(), 0.9f);
    Run(0.5f);
    EXPECT_EQ(opacity(), 0);
    EXPECT_NEAR(Eye().x, 10, 1e-3);
}

TEST_F(Orbiting, TheStartZoomWaitsAndThenEasesIn) {
    orbit.useStartZoomEffect = true;
    Run(1.1f);
    // The widest angle is still held after 1.1 seconds; the easing to 60 comes after that.
    EXPECT_EQ(orbit.GetCamera().fieldOfView, 179);
    Run(3);
    EXPECT_NEAR(orbit.GetCamera().fieldOfView, 60, 0.01);
}

TEST_F(Orbiting, AViewChangeFollowsItsCurveTheShortWayRound) {
    Step();
    // Whole turns in the starting angle must not count: from 1080 to 90 the halfway point is 45,
    // not 585.
    for (const float turns : {0.0f, 3.0f, -2.0f}) {
        int completed = 0;
        orbit.SetCameraPositionWithView(360 * turns, 45, 3);
        orbit.AnimRotateCamera(
            {90, 55, 4}, [&] { ++completed; }, ONE_SECOND);
        Run(0.5f);
        EXPECT_THAT(Applied(), IsNear(vec3(45, 50, 3.5f)));
        EXPECT_TRUE(orbit.IsLocked());
        Run(0.6f);
        EXPECT_EQ(Applied(), vec3(90, 55, 4));
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(orbit.IsLocked());
    }
    // A curve without keys has no length, so the view is applied at once, with no frame run, and a
    // null callback is accepted.
    orbit.AnimRotateCamera({10, 20, 2}, nullptr, Curve{});
    EXPECT_EQ(Applied(), vec3(10, 20, 2));
}

TEST_F(Orbiting, OverlappingAnimationsArriveAndLeaveTheLockToItsSwitch) {
    Step();
    for (const bool locked : {false, true}) {
        int completed = 0;
        orbit.SetCameraPositionWithView(0, 45, 3);
        orbit.AnimRotateCamera(
            {90, 45, 3}, [&] { ++completed; }, ONE_SECOND);
        Run(0.5f);
        orbit.AnimZoomCameraByDistance(
            2, [&] { ++completed; }, ONE_SECOND);
        orbit.SetLocked(locked);
        // The turn ended at 1 second and the zoom, begun at 0.5, goes on to 1.5. At 1.25 the zoom
        // alone still holds the lock, even where SetLocked(false) was called meanwhile; after
        // both, the switch's own value shows again.
        Run(0.75f);
        EXPECT_TRUE(orbit.IsLocked());
        Run(0.5f);
        EXPECT_THAT(Applied(), IsNear(vec3(90, 45, 2)));
        EXPECT_EQ(completed, 2);
        EXPECT_EQ(orbit.IsLocked(), locked);
    }
}

}  // namespace
