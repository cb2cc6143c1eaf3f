/*
 * Reads the named input axes afresh on each call, and looks for the camera only until one has been
 * found.
 */
#include "camera/orbit_camera_base.h"

#include "platform/scene/runtime.h"

namespace Orbit {

Platform::Camera& OrbitCameraBase::GetCamera() {
    // The search runs only while the handle is empty, so later calls reuse its result.
    if (!m_Camera) m_Camera = Object().FindInChildren<Platform::Camera>();
    return *m_Camera;
}

float OrbitCameraBase::MouseScrollWheel() const {
    return runtime.input.Axis("Mouse ScrollWheel");
}

float OrbitCameraBase::AxisX() const {
    return runtime.input.Axis("Mouse X");
}

float OrbitCameraBase::AxisY() const {
    return runtime.input.Axis("Mouse Y");
}

float OrbitCameraBase::KeyAxisX() const {
    return runtime.input.Axis("Horizontal");
}

float OrbitCameraBase::KeyAxisY() const {
    return runtime.input.Axis("Vertical");
}

}  // namespace Orbit
