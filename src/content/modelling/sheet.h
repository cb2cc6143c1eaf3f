// A large surface, such as a floor or a table top, whose pattern and light are baked into one texture.
#pragma once

#include <functional>
#include <string>

#include "content/modelling/shape.h"
#include "platform/render/texture.h"

namespace Content {

class LightBaker;

// What a surface is like at one spot.
struct Coat {
    glm::vec3 color{0};
    float relief = 0;  // Its height above the mesh, in world units; only its slopes show.
    glm::vec3 glow{0};
};

inline Coat Mix(const Coat& a, const Coat& b, float share) {
    return {glm::mix(a.color, b.color, share), glm::mix(a.relief, b.relief, share),
            glm::mix(a.glow, b.glow, share)};
}

struct Sheet {
    enum class Role {
        Solid,     // Takes light and casts shadows.
        Ground,    // Takes light; has nothing behind it to shadow.
        Water,     // Like the ground, and mirrors what stands round it.
        Distant,   // Too far away for shadows to show.
        Backdrop,  // Shows its glow alone, and lets the sun through.
    };

    std::string name;
    Role role = Role::Ground;
    Surface surface;
    glm::ivec2 cells{1};
    glm::ivec2 texels{256};
    int shadowTexels = 2;  // The grain of the sun's shadows; all other light is twice as coarse.
    std::function<Coat(glm::vec3 position, glm::vec2 uv)> pattern;
};

// What a mirror shows along a ray.
using Reflection = std::function<glm::vec3(const Base::Ray&)>;

// The texture for Grid(sheet.cells, sheet.surface).
Platform::Bitmap BakeSheet(const Sheet& sheet, const LightBaker& baker, const Reflection& reflection);

}  // namespace Content
