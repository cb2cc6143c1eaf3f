// Bitmaps painted by formula. Colours are mixed in linear light and stored in sRGB.
#pragma once

#include <cstdint>
#include <functional>

#include "base/maths.h"
#include "platform/render/texture.h"

namespace Content {

glm::vec3 Linear(Base::Color color);
inline glm::vec3 Linear(std::uint32_t hex) {
    return Linear(Base::Rgb(hex));
}

// Clamps to what a pixel can hold.
Platform::Bitmap::Pixel ToPixel(glm::vec3 linear, float alpha = 1);

// 0 up to `from`, 1 from `to` on, and smooth in between. `from` may be the greater.
constexpr float Ramp(float from, float to, float value) {
    const float t = Base::Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// `colorAt` gives the linear colour and the opacity at a pixel's centre, and is called from several threads:
// the rows go to the pool that runs the painting, as Base::InParallel does.
Platform::Bitmap PaintBitmap(glm::ivec2 size, const std::function<glm::vec4(glm::vec2 uv)>& colorAt);

// Flat-sawn timber with its grain along x, in world units: 0 in the pale early wood, 1 in the darkest line.
float WoodGrain(glm::vec2 at);

}  // namespace Content
