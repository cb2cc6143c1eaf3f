// How a surface looks: its colour times its texture times its vertex colours, lit or not.
#pragma once

#include <memory>

#include "base/maths.h"
#include "platform/render/texture.h"

namespace Platform {

struct Material {
    enum class Shading {
        Lit,    // By the scene's Lighting, with a highlight.
        Baked,  // The vertex colours hold all the light there is.
    };
    enum class Blend {
        Opaque,
        Decal,  // Like Alpha, for paint that lies on an opaque surface; shadows fall on it.
        Alpha,
        Additive,
    };

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Base::Color color = Base::WHITE;
    TextureRef texture;
    float gloss = 0;  // 0 is matt, 1 is lacquer.
    bool twoSided = false;
    bool hazy = true;  // Whether the scene's haze covers it; a sky is better off without.

    bool operator==(const Material&) const = default;
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace Platform
