/*
 * Works out the colours of the sky and of things seen through haze. Sky and Seen both take their
 * horizon from HorizonTowards, so that far things fade into the sky behind them, and both end in
 * RollOff. Directions must have unit length, since their dot product with toSun serves as a
 * cosine.
 */
#include "content/modelling/climate.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/modelling/noise.h"
#include "content/modelling/painting.h"

namespace Content {
namespace {

// The curve leaves the knee at the same slope and levels out towards 1: an input of 1 gives 0.7 +
// 0.3 / 2 = 0.85.
float RollOff(float value) {
    constexpr float KNEE = 0.7f;
    const float excess = value - KNEE;
    return excess <= 0 ? value : KNEE + excess / (1 + excess / (1 - KNEE));
}

glm::vec3 RollOff(glm::vec3 color) {
    return {RollOff(color.r), RollOff(color.g), RollOff(color.b)};
}

}  // namespace

glm::vec3 Climate::HorizonTowards(glm::vec3 direction) const {
    const float sunward = 0.5f + 0.5f * glm::dot(direction, toSun);
    return glm::mix(horizon, sunwardHorizon, sunward * sunward * sunward);
}

glm::vec3 Climate::Sky(glm::vec3 direction) const {
    const float height = std::max(direction.y, 0.0f);
    const glm::vec3 low = HorizonTowards(direction);
    // 0 at the horizon, about 0.41 at a height of 0.1 and 0.97 overhead.
    const float clearness = 1 - 1 / (1 + height * (4 + 30 * height));
    glm::vec3 color = glm::mix(low, zenith, clearness);

    // Where the direction meets a flat ceiling; the added 0.09 keeps the division finite at the
    // horizon.
    const glm::vec2 onCeiling = glm::vec2(direction.x, direction.z) / (height + 0.09f);
    const float cloud =
        Ramp(0.75f - cloudCover * 0.5f, 0.95f - cloudCover * 0.5f, Fractal(onCeiling * 1.3f, 4));
    color = glm::mix(color, glm::mix(clouds, low, 0.4f), cloud * Ramp(0.01f, 0.08f, height));

    const float fromSun = 1 - glm::dot(direction, toSun);
    const float glare = 0.3f / (1 + fromSun * 260) + 0.6f / (1 + fromSun * 2500);
    return RollOff(color + glm::mix(sun, sunwardHorizon, 0.5f) * glare);
}

glm::vec3 Climate::Seen(glm::vec3 color, glm::vec3 position) const {
    // This also spares a point at the origin the division by its distance.
    if (glm::dot(position, position) <= hazeStart * hazeStart) return RollOff(color);
    const float distance = glm::length(position);
    const float clear = std::exp2((hazeStart - distance) / hazeDepth);
    return RollOff(glm::mix(HorizonTowards(position / distance), color, clear));
}

glm::vec3 Bearing(float azimuth, float elevation) {
    const float around = glm::radians(azimuth), up = glm::radians(elevation);
    return {std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up)};
}

}  // namespace Content
