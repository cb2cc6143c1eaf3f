// Makes a mouse drag across the whole screen turn an orbit camera by the same angle on every screen, by
// setting how far each pixel turns it as the screen's size changes. A screen with no size leaves the turn per
// pixel as it was.
#pragma once

#include "camera/orbit_camera.h"
#include "platform/scene/runtime.h"

namespace Orbit {

class DragFit : public Platform::Component {
public:
    Platform::Handle<OrbitCamera> orbit;
    // Degrees of yaw for a drag across the whole width, and of pitch for one across the whole height.
    glm::vec2 turnAcrossScreen{0};

private:
    void Start() override { Update(); }
    void Update() override {
        if (runtime.screen.IsEmpty()) return;
        const glm::vec2 perPixel = turnAcrossScreen / runtime.screen.size;
        orbit->SpeedAxis = perPixel / (Platform::Input::AXIS_SCALE * orbit->InputMultiplier);
    }
};

}  // namespace Orbit
