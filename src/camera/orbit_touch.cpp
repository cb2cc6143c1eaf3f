/*
 * Turns each frame's touches into changes of the orbit camera's angles and distance. ControlInput
 * passes a touch on by its phase, and only the finger held in pointerID orbits. Two moving fingers
 * change the distance instead and, with CancelRotateOnPinch, suspend rotation until a delayed call
 * restores it.
 */
#include "camera/orbit_touch.h"

#include <glm/gtc/constants.hpp>

#include "base/log.h"
#include "platform/scene/runtime.h"

namespace Orbit {

using Platform::Touch;
using Platform::TouchPhase;

void OrbitTouch::ControlInput() {
    for (const Touch& touch : runtime.input.Touches()) {
        if (touch.phase == TouchPhase::Began) OnPointerDown(touch);
        if (touch.phase == TouchPhase::Moved) OnDrag(touch);
        // A cancelled finger never ends, and its number may never come round again.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) OnPointerUp(touch);
    }
}

bool OrbitTouch::HasCamera() const {
    if (!m_CameraOrbit) Base::LogWarning("Please assign a camera orbit target");
    return static_cast<bool>(m_CameraOrbit);
}

void OrbitTouch::OnPointerDown(const Touch& touch) {
    // The exchange lets only the first finger through; one that lands while touched is set does
    // not replace pointerID.
    if (HasCamera() && !std::exchange(touched, true)) pointerID = touch.fingerId;
}

void OrbitTouch::OnPointerUp(const Touch& touch) {
    // Lifting another finger changes nothing. Once the followed finger lifts, one that is still
    // down is not taken up; the next to begin is.
    if (HasCamera() && touch.fingerId == pointerID) touched = false;
}

void OrbitTouch::OnDrag(const Touch& touch) {
    if (!HasCamera() || !m_CameraOrbit->TakesInput()) return;
    // The pinch comes before the finger test, so that either finger can drive it, and a pinch that
    // sets Pinched stops the rotation in this same call.
    PinchZoom();
    if (Pinched || touch.fingerId != pointerID) return;

    const glm::vec2 direction = Base::DirectionOf(touch.delta);
    m_CameraOrbit->AddHorizontal(direction.x * MovementMultiplier.x);
    m_CameraOrbit->AddVertical(-direction.y * MovementMultiplier.y);
}

void OrbitTouch::PinchZoom() {
    const auto touches = runtime.input.Touches();
    if (touches.size() != 2) return;
    const Touch &one = touches[0], &other = touches[1];
    if (one.phase != TouchPhase::Moved || other.phase != TouchPhase::Moved) return;

    const float gapBefore = glm::distance(one.position - one.delta, other.position - other.delta);
    const float gap = glm::distance(one.position, other.position);
    // Fingers moving apart shorten the distance: a gap growing from 100 to 110 at speed 0.5
    // changes it by -10 * 0.5 / pi, about -1.6.
    m_CameraOrbit->distance += (gapBefore - gap) * m_PinchZoomSpeed / glm::pi<float>();
    if (!CancelRotateOnPinch) return;

    constexpr float RESUME_SECONDS = 0.2f;
    SetPinched(true);
    // Each pinch step restarts the wait, so rotation comes back only 0.2 seconds after the last
    // one.
    pinchEnd.Kill();
    pinchEnd = DelayedCall(
        RESUME_SECONDS, [this] { ReanudeControl(); }, Platform::TimeBase::Scaled);
}

void OrbitTouch::ReanudeControl() {
    SetPinched(false);
}

void OrbitTouch::SetPinched(bool pinched) {
    Pinched = pinched;
    // Clearing Interact also makes the camera's own ReadOrbitInput return early during the pinch.
    m_CameraOrbit->Interact = m_CameraOrbit->CanRotate = !pinched;
}

}  // namespace Orbit

namespace App::Components {

void OrbitTouchExtend::OnDrag(const Platform::Touch& touch) {
    const glm::vec2 travel = glm::abs(touch.delta);
    // One axis is enough: at the default of 5, a step of (5, 0) passes and (4, 4) does not. Steps
    // held back here do not reach PinchZoom either.
    if (travel.x >= MinDragDistance.x || travel.y >= MinDragDistance.y) OrbitTouch::OnDrag(touch);
}

}  // namespace App::Components
