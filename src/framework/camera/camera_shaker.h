#pragma once

#include "platform/render/camera.h"

namespace TolkCamera {

// Shakes a camera for `duration` seconds of scaled time; the shake dies down and leaves it where it was.
class CameraShaker : public Platform::Component {
public:
    Platform::Handle<Platform::Camera> targetCamera;
    float duration = 0;
    glm::vec3 strength{0};
    int vibrato = 0;

    void Shake() const { Shake(*targetCamera, strength); }
    void Shake(Platform::Camera& camera, glm::vec3 amplitude) const {
        camera.Shake(duration, amplitude, vibrato);
    }
};

}  // namespace TolkCamera
