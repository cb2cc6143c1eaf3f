// Pictures of the scene for the game's own use, and their way into files.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "base/maths.h"
#include "platform/render/texture.h"

namespace Platform {

class Camera;

// All that the renderer needs to know of a camera.
struct Viewpoint {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    Base::Color background = Base::BLACK;

    bool operator==(const Viewpoint&) const = default;
};

// Shared through the runtime. A renderer fills it in for as long as it lives.
struct SceneCapture {
    std::function<Bitmap(const Viewpoint&, glm::ivec2 size)> take;
};

struct Cubemap {
    std::string name;
    int size = 512;               // Of a face's side.
    std::array<Bitmap, 6> faces;  // Looking along +x, -x, +y, -y, +z and -z; empty until rendered.
};

// Renders what surrounds the camera, without the interface. False when the run has no renderer.
[[nodiscard]] bool RenderToCubemap(const Camera& camera, Cubemap& cubemap);

// Writes a 24-bit PNG, without the alpha, replacing the file atomically. Throws when it cannot.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
// The same as a JPEG, which is a fraction of the size.
void SaveJpeg(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Platform
