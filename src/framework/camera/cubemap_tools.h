// Tools for making a sky or a reflection out of a scene.
#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/capture.h"

namespace TolkCamera {

class RenderCubemap : public Platform::Component {
public:
    Platform::Handle<Platform::Camera> cameraMain;
    std::shared_ptr<Platform::Cubemap> cubemap6Sides;

    void RenderToCubemap6Sides() const;
};

// When it starts, writes the six faces to the data folder as "<name>_right.png" and so on.
class SaveCubemapToPng : public Platform::Component {
public:
    std::shared_ptr<const Platform::Cubemap> cubemap;

private:
    void Start() override;
};

}  // namespace TolkCamera
