// Where the soft shadows fall. Points on the ground are (x, z) in the world.
#pragma once

#include <span>
#include <vector>

#include "base/maths.h"

namespace Platform {

// A ShadowCaster and a ShadowCatcher in world units.
struct ShadowBlock {
    glm::vec3 foot;
    glm::vec2 halfSize;
    float cornerRadius;
    float height;
};

struct ShadowFloor {
    glm::vec3 center;
    glm::vec2 halfSize;
};

// A rectangle of ground that one block darkens, laid out in the five vectors that the shadow shader reads.
struct ShadowPatch {
    Base::Rect area;

    glm::vec4 place;  // The spot on the floor under the block.

    glm::vec2 coreHalfSize;  // Without the rounded corners.
    float cornerRadius;
    float contactReach;  // How far from its edge the block hides the light of the sky.

    glm::vec2 footOffset;  // From `place` to where the key light throws the block's foot,
    glm::vec2 sweep;       // and from there to where it throws its top.

    float footBlur;
    float topBlur;
    float strength;
    float contactStrength;

    bool operator==(const ShadowPatch&) const = default;
};

// Each block's shadow falls on the highest floor beneath it, and what misses that one on those further down.
std::vector<ShadowPatch> ThrowShadows(std::span<const ShadowBlock> blocks, std::vector<ShadowFloor> floors,
                                      glm::vec3 lightFrom);

}  // namespace Platform
