// What is drawn flat over the scene: the interface and the full-screen fades, back to front.
#pragma once

#include <cstdint>
#include <vector>

#include "base/maths.h"
#include "platform/render/texture.h"

namespace Platform {

struct DrawList2D {
    struct Vertex {
        glm::vec2 position;  // Pixels from the bottom left corner.
        glm::vec2 uv;
        Base::Color color;  // Multiplies the texture; blended in sRGB.
    };

    // One draw call: a run of triangles, facing either way, that share a texture and a clipping rectangle.
    struct Batch {
        TextureRef texture;  // Plain white when absent.
        Base::Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    float sceneBlur = 0;       // How far the scene behind is out of focus, 0 to 1.
    bool sceneHidden = false;  // Nothing of it shows, so it need be neither drawn nor waited for.
};

}  // namespace Platform
