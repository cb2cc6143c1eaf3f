#pragma once

#include <array>

#include "platform/render/gles/device.h"
#include "platform/render/gles/program.h"
#include "platform/render/gles/targets.h"

namespace Platform::Gles {

// Puts a picture out of focus. The work is done on a thumbnail, so it costs little and looks alike at any
// size.
class BlurPass {
public:
    explicit BlurPass(Device& device);

    // Blends the blurred picture over the window by `amount`, and leaves the window bound.
    void Draw(const TextureTarget& picture, float amount);

private:
    void Smear(const TextureTarget& from, const TextureTarget& to, glm::vec2 step);

    Device& device;
    Program blur;
    Program copy;
    VertexArray noAttributes;
    std::array<TextureTarget, 2> thumbnails;
};

}  // namespace Platform::Gles
