// Pictures. A Texture is a recipe, not pixels: the renderer has it painted when it is first drawn and keeps
// only the GPU's copy, so scenes cost next to nothing where nobody looks at them.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// sRGB with straight alpha. Row 0 is the top row, and texture coordinate v = 0.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0))
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

struct Texture {
    std::string name;
    // May run on a worker thread, beside other recipes: it owns what it reads and leaves the runtime alone.
    std::function<Bitmap()> paint;
    bool repeat = false;
    bool mipmaps = true;
    std::uint32_t revision = 0;  // Raise it to have the texture painted again.
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace Platform
