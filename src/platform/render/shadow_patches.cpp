#include "platform/render/shadow_patches.h"

#include "base/rects.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

using Base::Rect;

constexpr float PENUMBRA = 0.3f;          // How fast an edge blurs with the height of what throws it.
constexpr float CONTACT_STRENGTH = 0.5f;  // The darkening right at the foot of a block.
constexpr float CONTACT_REACH = 0.55f;    // In heights of the block.
constexpr float LONGEST_SHADOW = 1.5f;    // In heights too; a setting sun would streak the whole floor.

glm::vec2 Ground(glm::vec3 point) {
    return {point.x, point.z};
}

Rect Around(glm::vec2 center, glm::vec2 halfSize) {
    return {center - halfSize, center + halfSize};
}

// `slant` is how far the shadow of a point moves for each unit of its height.
ShadowPatch ShadowOf(const ShadowBlock& block, float floorY, glm::vec2 slant) {
    const float lift = std::max(0.0f, block.foot.y - floorY);
    const float top = block.foot.y + block.height - floorY;
    const float grounding = 1 / (1 + lift / block.height);
    ShadowPatch patch{.place = {block.foot.x, floorY, block.foot.z, 1},
                      .coreHalfSize = glm::max(block.halfSize - block.cornerRadius, 0.0f),
                      .cornerRadius = block.cornerRadius,
                      .contactReach = top * CONTACT_REACH,
                      .footOffset = slant * lift,
                      .sweep = slant * (top - lift),
                      .footBlur = PENUMBRA * glm::mix(lift, top, 0.25f),
                      .topBlur = PENUMBRA * top,
                      .strength = glm::mix(0.6f, 1.0f, grounding),
                      .contactStrength = CONTACT_STRENGTH * grounding * grounding * grounding};

    const glm::vec2 center = Ground(block.foot);
    patch.area = Union(Around(center, block.halfSize + patch.contactReach),
                       Around(center + slant * top, block.halfSize + patch.topBlur));
    return patch;
}

// Leaves out the part that `hidden` covers, because even unseen pixels cost a software rasteriser time.
void AddVisibleParts(std::vector<ShadowPatch>& patches, ShadowPatch patch, const Rect& hidden) {
    const Rect all = patch.area;
    const Rect hole = Intersection(all, hidden);
    std::array<Rect, 4> parts{all};
    if (!IsEmpty(hole)) {
        parts = {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
                 Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                 Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}};
    }
    for (const Rect& part : parts) {
        patch.area = part;
        if (!IsEmpty(part)) patches.push_back(patch);
    }
}

}  // namespace

std::vector<ShadowPatch> ThrowShadows(std::span<const ShadowBlock> blocks, std::vector<ShadowFloor> floors,
                                      glm::vec3 lightFrom) {
    std::vector<ShadowPatch> patches;
    if (lightFrom.y <= 0) return patches;
    const glm::vec2 slant =
        -Ground(lightFrom) / std::max(lightFrom.y, glm::length(Ground(lightFrom)) / LONGEST_SHADOW);
    std::ranges::sort(floors, std::greater(), [](const ShadowFloor& floor) { return floor.center.y; });

    for (const ShadowBlock& block : blocks) {
        if (block.height <= 0) continue;
        for (const ShadowFloor& floor : floors) {
            if (block.foot.y + block.height / 2 < floor.center.y) continue;

            ShadowPatch patch = ShadowOf(block, floor.center.y, slant);
            const Rect whole = patch.area;
            patch.area = Intersection(whole, Around(Ground(floor.center), floor.halfSize));
            const bool resting = block.foot.y <= floor.center.y;
            AddVisibleParts(patches, patch,
                            resting ? Around(Ground(block.foot), patch.coreHalfSize) : Rect{});
            if (patch.area == whole) break;
        }
    }
    return patches;
}

}  // namespace Platform
