/*
 * Turns the object to the nearest quarter of the main camera's yaw: at once in Start, then each
 * frame by a limited step, with yaw as the running state.
 */
#include "game/board/upright_face.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/runtime.h"

namespace App::Components {
namespace {

constexpr float QUARTER_TURN = 90;
constexpr float FULL_TURN = 360;

}  // namespace

void UprightFace::Start() {
    viewer = Platform::Camera::Main();
    TurnTowardsViewer(FULL_TURN);
}

void UprightFace::Update() {
    TurnTowardsViewer(degreesPerSecond * runtime.clock.DeltaTime());
}

void UprightFace::TurnTowardsViewer(float maxDegrees) {
    // The camera's right-hand side gives its yaw even when it looks straight down.
    const glm::vec3 right = viewer->Object().WorldRotation() * glm::vec3(1, 0, 0);
    const float side = std::round(glm::degrees(std::atan2(-right.z, right.x)) / QUARTER_TURN) * QUARTER_TURN;
    // The remainder picks the shorter way round, within 180 degrees: from 270 to 0 it is +90, not
    // -270.
    yaw += std::clamp(std::remainder(side - yaw, FULL_TURN), -maxDegrees, maxDegrees);
    Object().local.rotation = Base::FromEuler({0, yaw, 0});
}

}  // namespace App::Components
