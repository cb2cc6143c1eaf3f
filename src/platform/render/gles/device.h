// What all passes share: the driver's abilities, the shaders' folder and the count of what was drawn.
//
// Between passes every capability is disabled, and colour and depth are writable.
#pragma once

#include <filesystem>

#include "base/maths.h"
#include "platform/render/gles/objects.h"
#include "platform/render/renderer.h"

namespace Platform::Gles {

struct Device {
    explicit Device(std::filesystem::path shaderFolder);

    // From the bound vertex array.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
    // One strip for each instance, whose corners the shader makes up from their numbers.
    void DrawStrips(int corners, std::size_t instances = 1);

    std::filesystem::path shaderFolder;
    float anisotropy = 1;  // 1 where it is not offered, or not affordable.
    FrameStats stats;
};

inline constexpr float GAMMA = 2.2f;

glm::vec3 ToLinear(Base::Color color);

}  // namespace Platform::Gles
