/*
 * Feeds made-up fingers to the touch control of an orbit camera and checks the view it asks for. A
 * finger is put down, moved or cancelled in the hand's list, and a frame is run after each change
 * so that the control sees it as a separate event.
 */
#include "camera/orbit_touch.h"

#include "orbit_fixture.h"

namespace {

using glm::vec3;
using Testing::IsNear;

struct Touching : Testing::OrbitTest {
    Touching() {
        orbit.Object().Add<App::Components::OrbitTouchExtend>().m_CameraOrbit = &orbit;
        Step();
    }

    void Press(int id, glm::vec2 at) {
        hand.fingers.push_back({id, at});
        Step();
    }
    // `finger` is the place in the hand's list, not the id given to Press.
    void Slide(std::size_t finger, glm::vec2 by) {
        hand.fingers[finger].position += by;
        Step();
    }
};

TEST_F(Touching, TheFirstFingerTurnsADegreeAFrameWhateverItsSpeed) {
    Press(7, {0, 0});
    Slide(0, {50, 0});
    Slide(0, {6, 0});
    Slide(0, {3, 4});  // Too little to count.
    Slide(0, {0, 20});
    EXPECT_THAT(Wanted(), IsNear(vec3(2, 44, 3)));

    Press(8, {500, 0});
    Slide(1, {50, 0});
    hand.fingers.pop_back();
    // One degree is shared out along the direction of the slide: (-30, -40) has length 50, so yaw
    // loses 0.6 and pitch gains 0.8. The second finger's slide added nothing.
    Slide(0, {-30, -40});
    EXPECT_THAT(Wanted(), IsNear(vec3(1.4f, 44.8f, 3)));
}

TEST_F(Touching, ACancelledFingerMakesWayForTheNext) {
    Press(1, {0, 0});
    hand.fingers[0].canceled = true;
    Step();
    hand.fingers.clear();
    Press(2, {0, 0});
    Slide(0, {50, 0});
    EXPECT_NEAR(orbit.horizontal, 1, 1e-3);
}

TEST_F(Touching, APinchZoomsAndSuspendsOrbitingForAMoment) {
    orbit.DistanceClamp = {1, 10};
    orbit.SetDistance(8);
    Press(1, {100, 0});
    Press(2, {200, 0});
    hand.fingers[0].position.x -= 5;
    Slide(1, {5, 0});
    Slide(0, {50, 0});
    EXPECT_THAT(Wanted(), IsNear(vec3(0, 45, 8 - 2 * 1.5915f)));
    // The slide just before this left the yaw at 0; after the pause the same slide turns the
    // camera again.
    Run(0.2f);
    Slide(0, {50, 0});
    EXPECT_NEAR(orbit.horizontal, 1, 1e-3);
}

TEST_F(Touching, ADragOnALockedCameraIsSavedUpOnlyIfSoAuthored) {
    orbit.SetLocked(true);
    Press(1, {0, 0});
    Slide(0, {50, 0});
    orbit.TakesEveryGesture = false;
    Slide(0, {50, 0});
    EXPECT_NEAR(orbit.x, 0, 1e-3);
    orbit.SetLocked(false);
    Run(2);
    // One degree, not two: the first slide was kept through the lock, the second was dropped.
    EXPECT_NEAR(orbit.x, 1, 1e-3);
}

}  // namespace
