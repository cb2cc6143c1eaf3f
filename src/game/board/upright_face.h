// Keeps a piece's character the right way up for the viewer, by swivelling its object about the vertical to
// the side of the board that the main camera looks from.
#pragma once

#include "platform/render/camera.h"

namespace App::Components {

class UprightFace : public Platform::Component {
public:
    float degreesPerSecond = 540;

private:
    void Start() override;
    void Update() override;
    void TurnTowardsViewer(float maxDegrees);

    Platform::Handle<Platform::Camera> viewer;
    float yaw = 0;
};

}  // namespace App::Components
