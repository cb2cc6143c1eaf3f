// What the big surfaces are made of. Each pattern is a formula over the plane, in world units.
#pragma once

#include "content/modelling/noise.h"
#include "content/modelling/painting.h"
#include "content/modelling/sheet.h"

namespace Content {

// The two ends of a material's range of colours.
struct Tones {
    Tones(std::uint32_t lightHex, std::uint32_t darkHex) : light(Linear(lightHex)), dark(Linear(darkHex)) {}
    glm::vec3 At(float darkness) const { return glm::mix(light, dark, Base::Clamp01(darkness)); }

    glm::vec3 light, dark;
};

inline glm::vec2 Plan(glm::vec3 position) {
    return {position.x, position.z};
}

// --- Masks: 1 inside, 0 outside, with an edge about a texel wide.

// How far inside a rectangle round the origin a point lies; negative outside.
inline float Inset(glm::vec2 at, glm::vec2 halfSize) {
    const glm::vec2 inside = halfSize - glm::abs(at);
    return std::min(inside.x, inside.y);
}

inline float Line(float offset, float width) {
    return Ramp(width * 0.5f + 0.0015f, width * 0.5f - 0.0015f, std::abs(offset));
}

// The distance to the nearest whole multiple of `period`.
inline float FromRepeat(float value, float period) {
    return std::abs(value - period * static_cast<float>(Floor(value / period + 0.5f)));
}

// A band of squared spirals, one unit wide, along x.
float KeyFret(glm::vec2 at);
// Such a band just inside a rectangle.
float FretBorder(glm::vec2 at, glm::vec2 halfSize, float width);

// Rows of overlapping arcs, each one unit wide.
float WaveCrests(glm::vec2 at);

// --- Materials.

Coat Wood(glm::vec2 at, const Tones& tones);
// A panel within a mitred frame.
Coat FramedPanel(glm::vec2 at, glm::vec2 halfSize, const Tones& panel, const Tones& frame);
Coat Floorboards(glm::vec2 at, float width, const Tones& tones);
Coat Cloth(glm::vec2 at, glm::vec3 color);
// Thin slats along x, tied with thread.
Coat BambooMat(glm::vec2 at);
Coat Plaster(glm::vec2 at, const Tones& tones);
Coat Granite(glm::vec2 at, const Tones& tones);
// The relief of these two is 0 on the stones and falls away in the joints.
Coat CrazyPaving(glm::vec2 at, const Tones& tones);
Coat Flagstones(glm::vec2 at, glm::vec2 size, const Tones& tones);
Coat Moss(glm::vec2 at);
Coat Snow(glm::vec2 at);
// Snow lies on a surface where `depth` is above 0, and thins out to a dusting beside that.
Coat SnowedOn(const Coat& bare, glm::vec2 at, float depth);

}  // namespace Content
