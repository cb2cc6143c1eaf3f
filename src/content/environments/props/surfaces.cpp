/*
 * Makes functions that turn a point of the unit square, uv, into a point in space. They capture
 * their arguments by value, so they outlive the call that made them. Where a lie is given, the
 * place on the plan is found first and the lie is then asked for its height there.
 */
#include "content/environments/props/surfaces.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/modelling/climate.h"

namespace Content {

Lie Level(float height) {
    return [height](glm::vec2) { return height; };
}

Surface Rectangle(glm::vec2 halfSize, Lie lie) {
    return [=](glm::vec2 uv) {
        const glm::vec2 at = (uv * 2.0f - 1.0f) * halfSize;
        return glm::vec3(at.x, lie(at), at.y);
    };
}

Surface Disc(float radius, float height) {
    return [=](glm::vec2 uv) {
        const glm::vec2 square = uv * 2.0f - 1.0f;
        // No point of the square collapses at the middle, and its edges land on the rim: the
        // corner (1, 1) gives 0.707 of the radius on both axes, which is one radius out.
        return glm::vec3(radius * square.x * std::sqrt(1 - square.y * square.y / 2), height,
                         radius * square.y * std::sqrt(1 - square.x * square.x / 2));
    };
}

Surface Ring(float innerRadius, float outerRadius, Lie lie) {
    return [=](glm::vec2 uv) {
        // Evens out 1 / sqrt(radius), so both radii must be above zero. From 1 to 4, halfway gives
        // 0.75 and a radius of 1.78, not 2.5.
        const float nearness = glm::mix(1 / std::sqrt(innerRadius), 1 / std::sqrt(outerRadius), uv.y);
        const glm::vec3 at = Bearing(uv.x * 360) / (nearness * nearness);
        return glm::vec3(at.x, lie({at.x, at.z}), at.z);
    };
}

Surface Expanse(float halfSize, float focus, Lie lie) {
    return [=](glm::vec2 uv) {
        const glm::vec2 even = uv * 2.0f - 1.0f;
        // With a focus of 4, the point halfway out is divided by 3.25 and the edge by 1, so the
        // outline keeps its size.
        const glm::vec2 at = even * halfSize / glm::mix(glm::vec2(focus), glm::vec2(1), even * even);
        return glm::vec3(at.x, lie(at), at.y);
    };
}

Surface Panel(glm::vec3 centre, glm::vec2 size, float yaw) {
    return [=](glm::vec2 uv) {
        return Base::FromEuler({0, yaw, 0}) * (centre + glm::vec3((uv - 0.5f) * size, 0));
    };
}

Surface PiercedPanel(Base::Rect bounds, glm::vec3 holeCentre, float holeRadius) {
    return [=](glm::vec2 uv) {
        const glm::vec3 bearing = Bearing(uv.x * 360);
        const glm::vec2 out(bearing.x, bearing.z);
        // At 45 degrees both parts are equal and this gives the corner (1, 1), at u = 1/8.
        const glm::vec2 onSquare = out / std::max(std::abs(out.x), std::abs(out.y));
        const glm::vec2 rim = bounds.Center() + onSquare * bounds.Size() * 0.5f;
        return glm::vec3(glm::mix(glm::vec2(holeCentre) + out * holeRadius, rim, uv.y), holeCentre.z);
    };
}

}  // namespace Content
