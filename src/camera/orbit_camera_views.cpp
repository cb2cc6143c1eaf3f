// Placing the orbit camera at a view, at once or along a curve.
#include <array>
#include <cmath>

#include "camera/orbit_camera.h"
#include "platform/scene/runtime.h"

namespace Orbit {

using namespace Platform;

// Sides run from 0 to 4 and index the table of yaw and pitch, so side 2 gives yaw -90 and pitch 0.
// A number outside that range still ends AutoRotate but leaves the angles alone.
void OrbitCamera::SetViewPoint(int side) {
    constexpr std::array<glm::vec2, 5> YAW_AND_PITCH{{{0, 90}, {0, 0}, {-90, 0}, {90, 0}, {180, 0}}};
    AutoRotate = false;
    if (side < 0 || side >= std::ssize(YAW_AND_PITCH)) return;
    horizontal = YAW_AND_PITCH[side].x;
    vertical = YAW_AND_PITCH[side].y;
}

// Sets horizontal with x and distance with Distance, so that neither pair has a gap left to close.
// Only y takes the limited pitch; vertical keeps the one asked for.
void OrbitCamera::SetCameraPositionWithView(float pHorizontal, float pVertical, float pDistance) {
    horizontal = x = pHorizontal;
    vertical = pVertical;
    y = LimitPitch(pVertical);
    distance = Distance = pDistance;
    CurrentRotation = Base::FromEuler({y, x, 0});
    PlaceAtOnce();
}

void OrbitCamera::AnimRotateCamera(glm::vec3 view, Action OnRotateCompleted, Curve curve) {
    StartRoutine(RotateOrbitCameraCoroutine(view, std::move(OnRotateCompleted), std::move(curve)));
}

void OrbitCamera::AnimZoomCameraByDistance(float toDistance, Action OnRotateCompleted, Curve curve) {
    // During an animation the angles come from its destination, so a zoom that replaces it still
    // ends at the view it was heading for.
    const glm::vec2 angles = destination.value_or(glm::vec3(horizontal, vertical, 0));
    AnimRotateCamera({angles, toDistance}, std::move(OnRotateCompleted), std::move(curve));
}

Routine OrbitCamera::RotateOrbitCameraCoroutine(glm::vec3 targetPos, Action OnRotateCompleted, Curve curve) {
    Hold hold = HoldStill();
    // A newer animation raises the count, after which an older one no longer moves the camera. The
    // older one still runs out its time and calls its own callback.
    const int ticket = ++animationCount;
    const auto isLatest = [this, ticket] { return ticket == animationCount; };
    destination = targetPos;

    // Whole turns are dropped from the yaw, which moves nothing. The wanted radius may not have met its
    // limits yet, and must not show.
    const glm::vec3 start(targetPos.x + std::remainder(horizontal - targetPos.x, 360.0f), vertical,
                          glm::clamp(distance, DistanceClamp.x, DistanceClamp.y));
    // The second key's time is the length. With fewer than two keys the end is -1, so the loop is
    // skipped and the camera goes straight to the target.
    const float end = curve.keys.size() < 2 ? -1 : curve.keys[1].time;
    for (float t = 0; t <= end; t += runtime.clock.DeltaTime()) {
        if (isLatest())
            SetCameraPositionWithView(glm::mix(start, targetPos, Base::Clamp01(curve.Evaluate(t))));
        co_await NEXT_FRAME;
    }
    // The last step of the loop may fall short of the end, so the exact target is set here. Only
    // the latest animation may clear destination, which otherwise belongs to a newer one.
    if (isLatest()) {
        SetCameraPositionWithView(targetPos);
        destination.reset();
    }

    // The hold is given up first, so the callback runs without it and may start another animation.
    hold.reset();
    if (OnRotateCompleted) OnRotateCompleted();
}

}  // namespace Orbit
