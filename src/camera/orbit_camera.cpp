// The orbit camera's frame. Its views are in orbit_camera_views.cpp and its input in orbit_camera_input.cpp.
#include "camera/orbit_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "base/log.h"
#include "platform/scene/runtime.h"

namespace Orbit {
namespace {

using namespace Platform;
using Base::Clamp01;

constexpr float FULL_TURN = 360;
constexpr float MIN_DISTANCE = 1;
constexpr float OBSTACLE_RELEASE_SECONDS = 0.4f;
constexpr float SPIN_DECAY = 12;  // Degrees a second, each second.

// Clamping t makes a long frame land on the goal rather than pass it: at a rate of 7, a frame of
// 0.2 seconds gives 1.4, which counts as 1.
float Approach(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

// Small steps shrink further here than in Approach: t = 0.1 covers 2.8% of the gap, not 10%.
float SmoothStep(float from, float to, float t) {
    return std::lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

// Takes off one turn at most: with limits of -20 and 80, 370 becomes 10, but 730 becomes 370 and
// ends at 80.
float ClampAngle(float angle, float lowest, float highest) {
    if (angle < -FULL_TURN) angle += FULL_TURN;
    if (angle > FULL_TURN) angle -= FULL_TURN;
    return glm::clamp(angle, lowest, highest);
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const float gap = glm::distance(from, to);
    return gap <= maxStep ? to : glm::mix(from, to, maxStep / gap);
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence abs; min keeps a rounding error
    // above 1 from making acos return NaN.
    const float gap = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return gap <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / gap);
}

}  // namespace

glm::vec3 OrbitCamera::TargetPosition() const {
    return Target ? Target->WorldPosition() + TargetOffset : glm::vec3(0);
}

void OrbitCamera::SetUp() {
    if (!UseCustomDefaultDistance) Distance = glm::distance(Transform().WorldPosition(), TargetPosition());
    distance = Distance;

    CurrentRotation = Transform().WorldRotation();
    const glm::vec3 angles = Base::ToEuler(CurrentRotation);
    // Euler x is the pitch and goes to y; Euler y is the yaw and goes to x. Wanted and applied
    // angles start equal, so there is nothing to ease at first.
    y = vertical = angles.x;
    x = horizontal = initXRotation = angles.y;

    ShowFade();

    m_CurrentFOV = m_DefaultFOV = GetCamera().fieldOfView;
    if (useStartZoomEffect) {
        GetCamera().fieldOfView = StartFov;
        // The spin starts at twice AutoRotSpeed: with 5 it is 10 degrees a second, and
        // AutoRotation wears it down to 5 in about 0.42 seconds of spinning.
        AutoRotationSpeed = AutoRotSpeed;
        StartRoutine(IEDelayFog());
    }
    if (RotateInputKey == CameraMouseInputType::MobileTouch)
        Base::LogWarning("For use  mobile touched be sure to put the 'OrbitTouchArea in the canvas of scene");
}

void OrbitCamera::Update() {
    if (FadeOnStart && !isSwitchingTarget && FadeAlpha > 0)
        FadeAlpha -= runtime.clock.DeltaTime() * FadeSpeed;
    ShowFade();

    // The fade above goes on under the lock; following does not.
    if (IsLocked()) return;
    if (!Target) return Base::LogWarning("Target is not assigned to orbit camera!");
    if (!isSwitchingTarget) Follow();
}

void OrbitCamera::Follow() {
    // The pose is applied once a frame: by the zoom when rotation is off, otherwise by
    // OrbitControl. The spin comes after that, so its turn shows in the next frame.
    ZoomControl(!CanRotate);
    if (CanRotate) {
        OrbitControl();
        if (AutoRotate && !isInputKeyRotate()) AutoRotation();
    }
    if (Interact) {
        FOVControl();
        InputControl();
    }
}

void OrbitCamera::ZoomControl(bool autoApply) {
    if (TakesInput()) distance -= MouseScrollWheel() * ScrollSensitivity;
    distance = glm::clamp(distance, DistanceClamp.x, DistanceClamp.y);

    const bool blocked = DetectCollision && AvoidObstacles();
    distance = std::max(distance, MIN_DISTANCE);
    // haveHit outlasts the obstacle until DetectHit clears it, so a camera that jumped holds its
    // radius for that time instead of easing out at once.
    if (!(DetectCollision && haveHit && TeleporOnHit)) {
        const float haste = blocked ? glm::pi<float>() : 1;
        Distance = SmoothStep(Distance, distance, runtime.clock.DeltaTime() * ZoomSpeed * haste);
    }
    if (autoApply) ApplyPose();
}

// Shortens the wanted radius to the first obstacle, and answers whether there is one.
bool OrbitCamera::AvoidObstacles() {
    const Base::Ray ray{TargetPosition(), Base::DirectionOf(Transform().WorldPosition() - TargetPosition())};
    const auto hit = SphereCast(runtime.scene, ray, CollisionRadius, distance, DetectCollisionLayers);
    if (!hit) {
        if (!isDetectingHit) StartRoutine(DetectHit());
        return false;
    }
    // Only the first frame of a hit saves the radius; on later ones distance is already the
    // shortened value.
    if (!std::exchange(haveHit, true)) LastDistance = distance;
    distance = glm::clamp(hit->distance, DistanceClamp.x, DistanceClamp.y);
    if (TeleporOnHit) Distance = distance;
    return true;
}

Routine OrbitCamera::DetectHit() {
    isDetectingHit = true;
    co_await Seconds(OBSTACLE_RELEASE_SECONDS);
    // Nothing is restored if no obstacle was met, as AvoidObstacles starts this wait on clear
    // frames too.
    if (std::exchange(haveHit, false)) distance = LastDistance;
    isDetectingHit = false;
}

void OrbitCamera::OrbitControl() {
    ReadOrbitInput();
    vertical = LimitPitch(vertical);
    // The limits are measured from the starting yaw: a start of 30 with XLimitClamp (40, 20)
    // allows 10 to 70.
    if (ClampHorizontal && XLimitClamp.x < FULL_TURN && XLimitClamp.y < FULL_TURN)
        horizontal = ClampAngle(horizontal, initXRotation - XLimitClamp.y, initXRotation + XLimitClamp.x);

    const float step = runtime.clock.DeltaTime() * InputLerp;
    x = Approach(x, horizontal, step);
    // y came from the placed object and may lie outside the limits, so it is limited as well.
    y = LimitPitch(Approach(y, vertical, step));
    CurrentRotation = Base::FromEuler({y, x, 0});
    ApplyPose();
}

float OrbitCamera::LimitPitch(float pitch) const {
    return ClampVertical ? ClampAngle(pitch, YLimitClamp.x, YLimitClamp.y) : pitch;
}

glm::vec3 OrbitCamera::CurrentPosition() const {
    return CurrentRotation * glm::vec3(0, 0, -Distance) + TargetPosition() +
           glm::vec3(0, AimLift.Evaluate(y), 0);
}

void OrbitCamera::PlaceAtOnce() {
    Transform().local.rotation = CurrentRotation;
    Transform().SetWorldPosition(CurrentPosition());
}

void OrbitCamera::ApplyPose() {
    SceneObject& self = Transform();
    const float step = runtime.clock.DeltaTime() * LerpSpeed;
    switch (MovementType) {
        case CameraMovementType::Normal: return PlaceAtOnce();
        case CameraMovementType::Dynamic:
            // At LerpSpeed 7 a frame of 0.02 seconds closes 14% of the position's gap and 28% of
            // the rotation's.
            self.SetWorldPosition(glm::mix(self.WorldPosition(), CurrentPosition(), Clamp01(step)));
            return self.SetWorldRotation(
                glm::slerp(self.WorldRotation(), CurrentRotation, Clamp01(2 * step)));
        case CameraMovementType::Towars:
            self.SetWorldPosition(MoveTowards(self.WorldPosition(), CurrentPosition(), LerpSpeed));
            return self.SetWorldRotation(RotateTowards(self.WorldRotation(), CurrentRotation, LerpSpeed));
    }
}

void OrbitCamera::AutoRotation() {
    const float dt = runtime.clock.DeltaTime();
    const bool leftwards = AutoRotationType == CameraAutoRotationType::Dinamicaly
                               ? lastHorizontal > 0
                               : AutoRotationType == CameraAutoRotationType::Left;
    horizontal += (AutoRotationSpeed + AutoRotSpeed) * (leftwards ? dt : -dt);
    if (AutoRotSpeed > 0) AutoRotSpeed = std::max(AutoRotSpeed - SPIN_DECAY * dt, 0.0f);
}

Routine OrbitCamera::IEDelayFog() {
    co_await Seconds(DelayStartFoV);
    m_CanControlFOV = true;
}

void OrbitCamera::FOVControl() {
    if (!m_CanControlFOV) return;
    const float step = runtime.clock.DeltaTime() * FovLerp;
    // Two easings in a row: m_CurrentFOV returns to the default, and the camera's field of view
    // chases m_CurrentFOV.
    m_CurrentFOV = SmoothStep(m_CurrentFOV, m_DefaultFOV, step);
    GetCamera().fieldOfView = Approach(GetCamera().fieldOfView, m_CurrentFOV, step);
}

void OrbitCamera::ShowFade() {
    // The alpha is clamped for drawing because the fades can step past 0 and 1.
    if (isSwitchingTarget || (FadeOnStart && FadeAlpha > 0))
        runtime.ui.DrawOverlay({glm::vec3(FadeColor), Clamp01(FadeAlpha)}, FadeTexture);
}

void OrbitCamera::SetTarget(Handle<SceneObject> newTarget) {
    // Two of these routines at once would both drive FadeAlpha.
    targetChange.Stop();
    targetChange = StartRoutine(TranslateTarget(newTarget));
}

Routine OrbitCamera::TranslateTarget(Handle<SceneObject> newTarget) {
    constexpr glm::vec3 RETREAT{0, 2, -2};  // Each second.
    isSwitchingTarget = true;
    while (FadeAlpha < 1) {
        Transform().SetWorldPosition(Transform().WorldPosition() +
                                     RETREAT * Clamp01(runtime.clock.DeltaTime()));
        FadeAlpha += runtime.clock.SmoothDeltaTime() * SwitchSpeed;
        co_await NEXT_FRAME;
    }
    // FadeAlpha has reached 1 here. Clearing the flag lets Update follow the new target while the
    // fade runs back.
    isSwitchingTarget = false;
    Target = newTarget;
    while (FadeAlpha > 0) {
        FadeAlpha -= runtime.clock.SmoothDeltaTime() * SwitchSpeed;
        co_await NEXT_FRAME;
    }
}

}  // namespace Orbit
