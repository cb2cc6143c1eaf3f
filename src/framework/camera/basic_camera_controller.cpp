/*
 * Flies a camera by keeping two states: input moves the target state at once, and the
 * interpolating state follows it smoothly. Only the interpolating state is written to the object.
 * In each update turning comes before moving, so the movement already uses the new heading, and
 * the follow step comes last.
 */
#include "framework/camera/basic_camera_controller.h"

#include <cmath>

#include "platform/scene/runtime.h"

namespace TolkCamera {

using namespace Platform;
using CameraState = BasicCameraController::CameraState;

void CameraState::SetFromTransform(const SceneObject& t) {
    // Euler angles are ordered x, y, z, which here means pitch, yaw, roll; FromEuler below takes
    // the same order.
    const glm::vec3 angles = Base::ToEuler(t.WorldRotation());
    const glm::vec3 position = t.WorldPosition();
    *this = {.yaw = angles.y,
             .pitch = angles.x,
             .roll = angles.z,
             .x = position.x,
             .y = position.y,
             .z = position.z};
}

void CameraState::Translate(glm::vec3 translation) {
    // Rotating the step by the state's own angles makes forward mean where the target looks, not a
    // world axis.
    const glm::vec3 step = Base::FromEuler({pitch, yaw, roll}) * translation;
    x += step.x;
    y += step.y;
    z += step.z;
}

void CameraState::LerpTowards(const CameraState& target, float positionLerpPct, float rotationLerpPct) {
    // Angles are blended as plain numbers, without wrapping at 360. Turn only adds to the target,
    // so going from 350 to 370 moves 20 degrees onward.
    for (const auto angle : {&CameraState::yaw, &CameraState::pitch, &CameraState::roll}) {
        this->*angle = std::lerp(this->*angle, target.*angle, Base::Clamp01(rotationLerpPct));
    }
    for (const auto axis : {&CameraState::x, &CameraState::y, &CameraState::z}) {
        this->*axis = std::lerp(this->*axis, target.*axis, Base::Clamp01(positionLerpPct));
    }
}

void CameraState::UpdateTransform(SceneObject& t) const {
    t.SetWorldRotation(Base::FromEuler({pitch, yaw, roll}));
    t.SetWorldPosition({x, y, z});
}

void BasicCameraController::OnEnable() {
    // Both states start from the object's present pose, so enabling the component causes no jump
    // or glide.
    m_TargetCameraState.SetFromTransform(Object());
    m_InterpolatingCameraState = m_TargetCameraState;
}

glm::vec3 BasicCameraController::GetInputTranslationDirection() const {
    const auto axis = [this](Key more, Key less) {
        // Gives 1, 0 or -1; opposite keys held together cancel out.
        return runtime.input.IsHeld(more) - runtime.input.IsHeld(less);
    };
    return {axis(Key::D, Key::A), axis(Key::E, Key::Q), axis(Key::W, Key::S)};
}

void BasicCameraController::Update() {
    constexpr float HURRY = 10;
    constexpr float BOOST_PER_NOTCH = 0.2f;
    constexpr float LN_100 = 4.605171f;
    const Input& input = runtime.input;
    const float dt = runtime.clock.DeltaTime();

    if (input.IsHeld(Key::Escape)) runtime.application.quitRequested = true;
    Turn();

    boost += input.Wheel() * BOOST_PER_NOTCH;
    // The wheel changes the exponent, so each step multiplies the speed and it stays above zero.
    // The default 3.5 gives about 11.3 units a second, and adding 1 doubles that.
    const float speed = (input.IsHeld(Key::LeftShift) ? HURRY : 1) * std::exp2(boost);
    m_TargetCameraState.Translate(GetInputTranslationDirection() * speed * dt);

    const auto share = [dt](float lerpTime) {
        // Exponential decay leaves a hundredth of the distance after lerpTime at any frame rate.
        // With 0.2 seconds and frames of 0.02, each frame covers about 37%, and ten leave 0.63 to
        // the tenth, about 1%. A time of zero or less jumps straight to the target and avoids the
        // division.
        return lerpTime > 0 ? 1 - std::exp(-LN_100 / lerpTime * dt) : 1;
    };
    m_InterpolatingCameraState.LerpTowards(m_TargetCameraState, share(positionLerpTime),
                                           share(rotationLerpTime));
    m_InterpolatingCameraState.UpdateTransform(Object());
}

void BasicCameraController::Turn() {
    Input& input = runtime.input;
    if (input.WasPressed(Key::MouseLeft)) input.cursorLocked = true;
    // Must come before the return below, since a released button is no longer held and the cursor
    // would stay locked.
    if (input.WasReleased(Key::MouseLeft)) input.cursorLocked = false;
    if (!input.IsHeld(Key::MouseLeft)) return;

    const glm::vec2 movement(input.Axis("Mouse X"), invertY ? input.Axis("Mouse Y") : -input.Axis("Mouse Y"));
    // The factor depends on the length of the movement; the default curve rises from 0.5 at rest
    // to 2.5 at length 1.
    const float factor = mouseSensitivityCurve.Evaluate(glm::length(movement));
    m_TargetCameraState.yaw += movement.x * factor;
    m_TargetCameraState.pitch += movement.y * factor;
}

}  // namespace TolkCamera
