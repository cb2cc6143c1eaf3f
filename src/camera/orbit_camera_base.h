// What an orbiting camera needs of the platform: its own object and camera, and the named input axes.
#pragma once

#include "platform/render/camera.h"

namespace Orbit {

class OrbitCameraBase : public Platform::Component {
public:
    Platform::SceneObject& Transform() const { return Object(); }
    // The camera on this object, or else the first one under it. Throws when there is none.
    Platform::Camera& GetCamera();

    float MouseScrollWheel() const;
    float AxisX() const;
    float AxisY() const;
    float KeyAxisX() const;
    float KeyAxisY() const;

private:
    Platform::Handle<Platform::Camera> m_Camera;
};

}  // namespace Orbit
