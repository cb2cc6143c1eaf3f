// The light and the air of a scene. The first active one counts; a scene without one gets these defaults.
#pragma once

#include "base/maths.h"
#include "platform/scene/component.h"

namespace Platform {

// A light that is infinitely far away. A white surface that faces it gets `intensity` times its colour.
struct DistantLight {
    glm::vec3 from{0, 1, 0};  // Points at the light, in the world; of any length.
    Base::Color color = Base::WHITE;
    float intensity = 1;

    bool operator==(const DistantLight&) const = default;
};

struct Atmosphere {
    // These three light the Lit materials. The key also makes the highlights and throws the soft shadows.
    DistantLight key{{-0.45f, 0.8f, 0.3f}, Base::Rgb(0xFFF0DC), 0.8f};
    DistantLight fill{{0.6f, 0.45f, -0.65f}, Base::Rgb(0xC9DBFF), 0.22f};
    Base::Color ambient = Base::Rgb(0x8C8884);

    // Things fade into the haze with their distance from the eye: not at all up to hazeStart, then ever more
    // slowly, reaching hazeAmount at hazeEnd. It is worked out at the vertices.
    Base::Color hazeColor = Base::WHITE;
    float hazeStart = 3;
    float hazeEnd = 40;
    float hazeAmount = 0;

    bool operator==(const Atmosphere&) const = default;
};

class Lighting : public Component, public Atmosphere {};

}  // namespace Platform
