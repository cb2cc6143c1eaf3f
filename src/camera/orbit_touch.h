// Drives an orbit camera by touch: one finger orbits, two pinch to zoom.
#pragma once

#include "camera/orbit_camera.h"
#include "platform/input/input.h"

namespace Orbit {

class OrbitTouch : public Platform::Component {
public:
    Platform::Handle<OrbitCamera> m_CameraOrbit;
    glm::vec2 MovementMultiplier{1};  // Degrees for each frame of a drag, however fast the finger goes.
    bool CancelRotateOnPinch = true;
    float m_PinchZoomSpeed = 0.5f;

protected:
    virtual void OnDrag(const Platform::Touch& touch);

private:
    void Update() override { ControlInput(); }

    void ControlInput();
    void OnPointerDown(const Platform::Touch& touch);
    void OnPointerUp(const Platform::Touch& touch);
    void PinchZoom();
    void ReanudeControl();
    void SetPinched(bool pinched);
    // Warns when there is none.
    bool HasCamera() const;

    bool touched = false;  // The first finger down is followed until it lifts.
    int pointerID = 0;
    bool Pinched = false;
    Platform::TweenHandle pinchEnd;
};

}  // namespace Orbit

namespace App::Components {

// Takes no notice of the tremor of a finger that only taps.
class OrbitTouchExtend : public Orbit::OrbitTouch {
public:
    glm::vec2 MinDragDistance{5};  // Pixels in one frame.

protected:
    void OnDrag(const Platform::Touch& touch) override;
};

}  // namespace App::Components
