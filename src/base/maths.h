// Vectors, rotations and colours.
//
// The world is left-handed: x right, y up, z away from the viewer. Angles are degrees. Euler angles
// (pitch, yaw, roll) turn about z, then x, then y. Screen points are pixels from the bottom left corner.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Base {

// Red, green and blue in sRGB and a straight opacity, each 0 to 1.
using Color = glm::vec4;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color WHITE = Rgb(0xFFFFFF);
inline constexpr Color BLACK = Rgb(0x000000);

struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // Of length 1, or zero for a ray that meets nothing.

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

// The vector brought to length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

// The nearest whole number, halves going to the even neighbour. Saturates, and gives the lowest int for NaN.
int RoundToEven(float value);

glm::quat FromEuler(glm::vec3 degrees);
// The inverse of FromEuler: pitch in [-90, 90], yaw and roll in [-180, 180].
glm::vec3 ToEuler(glm::quat rotation);

}  // namespace Base
