/*
 * Rounds floats to ints and converts between Euler angles and quaternions; ToEuler reads the
 * angles back from the axes as FromEuler's order of turns leaves them.
 */
#include "base/maths.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Base {

int RoundToEven(float value) {
    constexpr float LIMIT = 0x1p31f;
    // Negated so that NaN, for which the comparison is false, leaves here and never reaches the
    // cast.
    if (!(value > -LIMIT)) return std::numeric_limits<int>::min();
    if (value >= LIMIT) return std::numeric_limits<int>::max();
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(glm::quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const glm::vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    if (level < 1e-4f) return glm::degrees(glm::vec3(pitch, std::atan2(-right.z, right.x), 0));
    // Both arguments of each atan2 carry the factor cos(pitch), positive here, so it cancels.
    return glm::degrees(glm::vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

}  // namespace Base
