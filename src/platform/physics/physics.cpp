/*
 * Answers ray, sphere and point queries with one search. Nearest visits the colliders, Inside
 * works out which stretch of the ray's line each one covers, and the nearest entry within reach
 * wins. Each shape is first brought to a frame where it spans -1 to 1, so a box becomes three
 * slabs and a cylinder a slab and a circle. A sphere is cast as a plain ray against colliders
 * grown by its radius.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr float FAR = std::numeric_limits<float>::infinity();

// The stretch of a line that lies inside a shape. Shapes are intersections of such stretches.
struct Span {
    float enter = -FAR;
    float leave = FAR;

    Span operator&(Span other) const { return {std::max(enter, other.enter), std::min(leave, other.leave)}; }
};

// Enters after it leaves, and stays so when intersected with any other span.
constexpr Span NOWHERE{FAR, -FAR};

// Where origin + t * direction lies between -1 and 1.
Span InsideSlab(float origin, float direction) {
    // A line parallel to the slab is inside along its whole length or not at all, and has no
    // crossing to divide for.
    if (direction == 0) return std::abs(origin) <= 1 ? Span{} : NOWHERE;
    // From -3 with direction 2 the crossings are at 1 and 2. A negative direction swaps them,
    // hence the min and max.
    const float one = (-1 - origin) / direction, other = (1 - origin) / direction;
    return {std::min(one, other), std::max(one, other)};
}

// Where it lies within the unit circle.
Span InsideCircle(glm::vec2 origin, glm::vec2 direction) {
    const float speed2 = glm::dot(direction, direction);
    if (speed2 == 0) return glm::dot(origin, origin) <= 1 ? Span{} : NOWHERE;
    const float nearest = -glm::dot(origin, direction) / speed2;
    const glm::vec2 closest = origin + direction * nearest;
    // Half the chord, squared and measured in steps of `direction`, which is no unit vector here.
    // From (-3, 0) along (2, 0), `nearest` is 1.5 and this is 1/4, so the span runs from 1 to 2.
    const float halfChord2 = (1 - glm::dot(closest, closest)) / speed2;
    if (halfChord2 < 0) return NOWHERE;
    return {nearest - std::sqrt(halfChord2), nearest + std::sqrt(halfChord2)};
}

// The part of the ray's line inside the collider grown by `margin` on every side.
Span Inside(const Collider& collider, const Base::Ray& ray, float margin) {
    const glm::mat4 toWorld = collider.Object().WorldMatrix();
    const glm::vec3 scale(glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2]));
    // A matrix with a scale of zero has no inverse.
    if (scale.x * scale.y * scale.z == 0) return NOWHERE;

    // In a frame where the shape reaches from -1 to 1; distances along the ray stay the world's.
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The margin is a world length, so it is divided by the scale: size 1 at scale 2 with margin
    // 0.5 gives 0.75, which is 1.5 in the world. The lower limit keeps a flat collider from
    // dividing by zero.
    const glm::vec3 half = glm::max(collider.size * 0.5f + margin / scale, 1e-6f);
    const glm::vec3 origin = (glm::vec3(toLocal * glm::vec4(ray.origin, 1)) - collider.center) / half;
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0)) / half;

    const Span height = InsideSlab(origin.y, direction.y);
    if (collider.shape == Collider::Shape::Cylinder) {
        return height & InsideCircle({origin.x, origin.z}, {direction.x, direction.z});
    }
    return height & InsideSlab(origin.x, direction.x) & InsideSlab(origin.z, direction.z);
}

std::optional<RaycastHit> Nearest(const Scene& scene, const Base::Ray& ray, float margin, Span reach,
                                  LayerMask layers) {
    std::optional<RaycastHit> hit;
    scene.Root().ForEach<Collider>([&](const Collider& collider) {
        if ((layers & MaskOf(collider.Object().layer)) == 0) return;
        const Span span = Inside(collider, ray, margin);
        // Tests where the line enters, so with a reach from 0 a collider around the start, entered
        // at a negative distance, is passed over.
        if (span.enter > span.leave || span.enter < reach.enter || span.enter > reach.leave) return;
        // Later colliders must now be at least as near; at an equal distance the last one visited
        // wins.
        reach.leave = span.enter;
        hit = {&collider.Object(), span.enter, ray.At(span.enter)};
    });
    return hit;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Scene& scene, const Base::Ray& ray, LayerMask layers) {
    return Nearest(scene, ray, 0, {0, FAR}, layers);
}

std::optional<RaycastHit> SphereCast(const Scene& scene, const Base::Ray& ray, float radius,
                                     float maxDistance, LayerMask layers) {
    return Nearest(scene, ray, radius, {0, maxDistance}, layers);
}

SceneObject* OverlapPoint(const Scene& scene, glm::vec2 point) {
    // The reach has no limits, so colliders on both sides of z = 0 count and the one with the
    // lowest entry in z is taken.
    const auto hit = Nearest(scene, {glm::vec3(point, 0), {0, 0, 1}}, 0, Span{}, DEFAULT_RAYCAST_LAYERS);
    return hit ? hit->object : nullptr;
}

}  // namespace Platform
