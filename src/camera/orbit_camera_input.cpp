// How the mouse and the keys drive the orbit camera.
#include <algorithm>

#include "camera/orbit_camera.h"
#include "platform/scene/runtime.h"

namespace Orbit {
namespace {

using Platform::Input;
using Platform::Key;

// A drag must last this many frames to fling the camera: at 60 frames a second, 8 / 60 or about
// 0.13 seconds.
constexpr float MIN_FLING_FRAMES = 8;
constexpr float MAX_FLING_SPEED = 60;  // Degrees a second.

// Whether any button of the rotate input passes the test, which is given for a key and for a pointer button.
bool AnyButton(CameraMouseInputType type, const Input& input, bool (Input::*key)(Key) const,
               bool (Input::*pointer)(int) const) {
    const bool left = (input.*key)(Key::MouseLeft);
    const bool right = (input.*key)(Key::MouseRight);
    const bool middle = (input.*key)(Key::MouseMiddle);
    switch (type) {
        case CameraMouseInputType::LeftMouse: return left;
        case CameraMouseInputType::RightMouse: return right;
        case CameraMouseInputType::LeftAndRight: return left || right;
        case CameraMouseInputType::MouseScroll: return middle;
        // Either of the first two pointer buttons counts here, whereas All accepts only pointer
        // button 0 beside the three mouse keys.
        case CameraMouseInputType::MobileTouch: return (input.*pointer)(0) || (input.*pointer)(1);
        case CameraMouseInputType::All: return left || right || middle || (input.*pointer)(0);
    }
    return false;
}

}  // namespace

bool OrbitCamera::isInputKeyRotate() const {
    return AnyButton(RotateInputKey, runtime.input, &Input::IsHeld, &Input::IsPointerHeld);
}

bool OrbitCamera::isInputUpKeyRotate() const {
    // With the left mouse button chosen, the release of the pointer counts as well as that of the
    // key, which AnyButton alone would not report for this type.
    if (RotateInputKey == CameraMouseInputType::LeftMouse && runtime.input.WasPointerReleased()) return true;
    return AnyButton(RotateInputKey, runtime.input, &Input::WasReleased, &Input::WasPointerReleased);
}

bool OrbitCamera::TakesInput() const {
    return TakesEveryGesture || (!IsLocked() && !runtime.ui.IsPointerOver());
}

void OrbitCamera::ReadOrbitInput() {
    if (!Interact || isForMobile || !TakesInput()) return;
    // Keys count only together with RequiredInput. Without it the mouse turns the camera with no
    // button held, even if useKeys is set.
    const bool byKeys = RequiredInput && useKeys;
    if (RequiredInput && !byKeys && !isInputKeyRotate()) return;

    // The mouse drags the scene along, whereas the keys carry the camera.
    const glm::vec2 input = byKeys ? glm::vec2(KeyAxisX(), KeyAxisY()) : glm::vec2(AxisX(), AxisY());
    // The keys have their sign turned round: with both factors at 1, a Horizontal axis of 1 lowers
    // horizontal by 1, while a Mouse X of 1 raises it by 1. lastHorizontal keeps the input as
    // read, before sign and factors.
    const glm::vec2 turn = (byKeys ? -input : input) * SpeedAxis * InputMultiplier;
    horizontal += turn.x;
    vertical -= turn.y;
    lastHorizontal = input.x;
}

void OrbitCamera::InputControl() {
    // LastHaveInput flips only when the button state differs from it, so OnStartRotating and
    // OnStopRotating take turns and each runs once for a drag.
    if (LockCursorOnRotate && !useKeys && !isForMobile && isInputKeyRotate() != LastHaveInput) {
        LastHaveInput = !LastHaveInput;
        LastHaveInput ? OnStartRotating() : OnStopRotating();
    }
    if (useZoomOutEffect && isInputUpKeyRotate()) m_CurrentFOV -= TouchZoomAmount;
}

void OrbitCamera::OnStartRotating() {
    runtime.input.cursorLocked = true;
    lastMousePosition = runtime.input.PointerPosition();
    startRotateTime = runtime.clock.Time();
}

void OrbitCamera::OnStopRotating() {
    runtime.input.cursorLocked = false;
    const auto held = static_cast<float>(runtime.clock.Time() - startRotateTime);
    // A short click leaves AutoRotSpeed as it was. The tests for zero time and an empty screen
    // also guard the two divisions below.
    if (held <= 0 || held < MIN_FLING_FRAMES * runtime.clock.DeltaTime() || runtime.screen.IsEmpty()) return;

    const glm::vec2 pointerDelta =
        (runtime.input.PointerPosition() - lastMousePosition) / runtime.screen.size;
    // The drag is measured in screen sizes, so resolution does not matter: half the screen width
    // in 0.5 seconds gives 0.5 / 0.5 = 1 times OutInputSpeed, capped at MAX_FLING_SPEED.
    AutoRotSpeed = std::min(glm::length(pointerDelta) / held * OutInputSpeed, MAX_FLING_SPEED);
}

// A camera that goes away in mid-drag gives the cursor back.
void OrbitCamera::OnDisable() {
    // Only a camera that has locked the cursor unlocks it. Clearing the flag lets a button that is
    // still held later count as a new start, and no fling follows because OnStopRotating is not
    // called.
    if (std::exchange(LastHaveInput, false)) runtime.input.cursorLocked = false;
}

}  // namespace Orbit
