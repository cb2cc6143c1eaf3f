/*
 * Gives the camera tests a spawned orbit camera with a known view and no rotation of its own, and
 * the means to compare its state within a hundredth.
 */
#pragma once

#include <gmock/gmock.h>

#include "camera/orbit_camera.h"
#include "harness/runtime_test.h"

namespace Testing {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

// A camera that stands still at the view (0, 45, 3) of a target at the origin.
class OrbitTest : public RuntimeTest {
protected:
    OrbitTest()
        : orbit(Spawn([](Platform::SceneObject& object) {
                    object.Add<Platform::Camera>();
                    object.Add<Orbit::OrbitCamera>();
                }).Get<Orbit::OrbitCamera>()) {
        orbit.Target = &Root().AddChild("Target");
        orbit.AutoRotate = false;
        orbit.SetCameraPositionWithView(0, 45, 3);
    }

    // The lower-case fields hold what was asked for and x, y and Distance what the camera has
    // reached; they differ while it eases.
    glm::vec3 Wanted() const { return {orbit.horizontal, orbit.vertical, orbit.distance}; }
    glm::vec3 Applied() const { return {orbit.x, orbit.y, orbit.Distance}; }
    glm::vec3 Eye() const { return orbit.Object().WorldPosition(); }

    Orbit::OrbitCamera& orbit;
};

}  // namespace Testing
