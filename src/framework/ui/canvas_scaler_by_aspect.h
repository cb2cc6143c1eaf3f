#pragma once

#include "platform/render/camera.h"

namespace TolkUI::CanvasHelper {

// Has its object's canvas follow the height of a long screen and the width of a squat one.
class CanvasScalerByAspect : public Platform::Component {
public:
    Platform::Handle<Platform::Camera> Camera;

    void ScaleCanvas() const;

private:
    void Awake() override;
};

}  // namespace TolkUI::CanvasHelper
