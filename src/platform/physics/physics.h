// Shapes that rays and spheres can meet. Nothing moves by itself; a query looks at the enabled colliders
// of the active objects as they stand.
#pragma once

#include <cstdint>
#include <optional>

#include "base/maths.h"
#include "platform/scene/component.h"

namespace Platform {

class Scene;

// Bit n stands for the objects on layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

// The layer for obstacles that must not take taps.
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
inline constexpr LayerMask DEFAULT_RAYCAST_LAYERS = ~MaskOf(IGNORE_RAYCAST_LAYER);

class Collider : public Component {
public:
    enum class Shape { Box, Cylinder };  // The cylinder stands upright and fills the box.

    Shape shape = Shape::Box;
    glm::vec3 center{0};  // Both in the object's own frame.
    glm::vec3 size{1};
};

struct RaycastHit {
    SceneObject* object;  // Good for this frame.
    float distance;
    glm::vec3 point;  // On the ray: for a sphere, where its centre stops.
};

// The nearest collider along the ray. Like the sweep, it passes out of any collider that it starts in.
std::optional<RaycastHit> Raycast(const Scene& scene, const Base::Ray& ray,
                                  LayerMask layers = DEFAULT_RAYCAST_LAYERS);

// The first collider that a moving sphere touches. Edges count as square, so near them it stops a little
// early, never late.
std::optional<RaycastHit> SphereCast(const Scene& scene, const Base::Ray& ray, float radius,
                                     float maxDistance, LayerMask layers);

// For flat scenes: the frontmost object whose collider covers the point in x and y.
SceneObject* OverlapPoint(const Scene& scene, glm::vec2 point);

}  // namespace Platform
