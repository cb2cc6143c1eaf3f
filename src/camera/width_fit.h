// Keeps what an orbit camera looks at as wide as a narrow screen allows, by setting the camera's minAspect.
#pragma once

#include "camera/orbit_camera.h"
#include "platform/scene/runtime.h"

namespace Orbit {

class WidthFit : public Platform::Component {
public:
    Platform::Handle<OrbitCamera> orbit;
    float landscapeMinAspect = 0;
    // Against the pitch, because the near side of a thing spreads less the higher the camera stands.
    Platform::Curve portraitMinAspect;

private:
    void Start() override { Update(); }
    void Update() override {
        const bool isPortrait = runtime.screen.Aspect() < 1;
        orbit->GetCamera().minAspect = isPortrait ? portraitMinAspect.Evaluate(orbit->y) : landscapeMinAspect;
    }
};

}  // namespace Orbit
