/*
 * Traces rays against a fixed set of shadow casters to find how much sun, sky and lamplight
 * reaches a point. Light, LightLeaves and Shade each hand a formula to MultiplyColors, which
 * applies it to the vertices of a shape from several threads; the formulas average a few of the
 * fixed rays and probes. Sunshine and Fill answer for a single probe instead, and Fill leaves out
 * the sun, so a caller that wants both adds them. The colours are multiplied in place, so a second
 * pass over a shape would light it twice.
 */
#include "content/modelling/light_baker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/worker_pool.h"
#include "content/modelling/painting.h"

namespace Content {
namespace {

using Platform::Vertex;

constexpr glm::vec3 UP{0, 1, 0};
constexpr float LIFT = 0.002f;  // Rays start this far off a surface, lest it shadow itself.
constexpr float SUN_REACH = 30;
constexpr float AMBIENT_REACH = 1.5f;
constexpr float LIGHT_IN_CREVICES = 0.1f;
constexpr float FAINTEST_LAMPLIGHT = 0.012f;
constexpr int AMBIENT_RAYS_PER_PROBE = 3;
constexpr int AMBIENT_RAYS = LightBaker::PROBES * AMBIENT_RAYS_PER_PROBE;

// Points that cover the unit disc evenly, as the seeds of a sunflower do.
template <int COUNT>
std::array<glm::vec2, COUNT> Sunflower() {
    constexpr float GOLDEN_ANGLE = 2.399963f;
    std::array<glm::vec2, COUNT> points;
    for (int i = 0; i < COUNT; ++i) {
        const auto n = static_cast<float>(i);
        // The square root gives every point an equal share of the area, and the added half keeps
        // the last one inside the rim: of 16, the radii run from 0.18 to 0.98.
        points[i] =
            std::sqrt((n + 0.5f) / COUNT) * glm::vec2(std::cos(n * GOLDEN_ANGLE), std::sin(n * GOLDEN_ANGLE));
    }
    return points;
}

const auto LIGHT_DISC = Sunflower<LightBaker::PROBES>();
const auto AMBIENT_DISC = Sunflower<AMBIENT_RAYS>();

// The vector that is `across` square to a unit axis and `along` it.
glm::vec3 About(glm::vec3 axis, glm::vec2 across, float along) {
    // Taking the sign of z keeps the divisor at least 1 in size, even for an axis that points
    // straight along -z.
    const float sign = axis.z < 0 ? -1.0f : 1.0f;
    const float a = -1 / (sign + axis.z), b = axis.x * axis.y * a;
    const glm::vec3 first(1 + sign * axis.x * axis.x * a, sign * b, -sign * axis.x);
    const glm::vec3 second(b, sign + axis.y * axis.y * a, -axis.y);
    return first * across.x + second * across.y + axis * along;
}

// The mean of `count` of the `total` samples, taken at even steps.
template <class Sample>
auto Mean(int count, int total, Sample sample) {
    decltype(sample(0)) sum{0};
    // Three of 16 samples are 2, 9 and 13. Setting the lowest bit on odd steps varies the stride;
    // with an even total the index still stays below it.
    for (int i = 0; i < count; ++i) sum += sample(((2 * i + 1) * total / (2 * count)) | (i & 1));
    return sum / static_cast<float>(count);
}

template <class LightAt>
void MultiplyColors(Shape& shape, LightAt lightAt) {
    constexpr std::size_t BATCH = 256;
    const std::size_t count = shape.vertices.size();
    // Rounds up, so 257 vertices make two batches and none make none. No two batches share a
    // vertex, so they need no lock, but lightAt must bear being called from several threads at
    // once.
    Base::InParallel(static_cast<int>((count + BATCH - 1) / BATCH), [&](int batch) {
        for (std::size_t i = batch * BATCH; i < std::min(count, (batch + 1) * BATCH); ++i) {
            Vertex& vertex = shape.vertices[i];
            vertex.color *= glm::vec4(lightAt(vertex.position, vertex.normal), 1);
        }
    });
}

}  // namespace

LightBaker::LightBaker(const Climate& climate, std::vector<Lamp> lamps,
                       const Platform::MeshData& shadowCasters)
    : climate(climate), lamps(std::move(lamps)), casters(shadowCasters) {}

float LightBaker::Sunshine(glm::vec3 position, glm::vec3 normal, int probe) const {
    // At a distance of 1, the disc scaled by sunSpread covers the sun's face, so the probes
    // together give a soft edge to shadows.
    const glm::vec3 direction = About(climate.toSun, LIGHT_DISC[probe] * climate.sunSpread, 1);
    return casters.IsBlocked({position + normal * LIFT, direction}, SUN_REACH) ? 0 : 1;
}

// The rays differ in length, so that a near thing shades more than a far one.
float LightBaker::Openness(glm::vec3 position, glm::vec3 normal, int ray) const {
    const glm::vec2 across = AMBIENT_DISC[ray];
    // 7 and 48 share no factor, so each share from 1/48 to 1 comes up exactly once, and
    // neighbouring rays differ in length.
    const float share = static_cast<float>(ray * 7 % AMBIENT_RAYS + 1) / AMBIENT_RAYS;
    // Raising evenly spread disc points onto the hemisphere crowds them towards the normal, which
    // weights the rays by their cosine. A plain mean is then enough.
    const glm::vec3 direction = About(normal, across, std::sqrt(1 - glm::dot(across, across)));
    return casters.IsBlocked({position + normal * LIFT, direction}, AMBIENT_REACH * (0.1f + 0.9f * share))
               ? 0
               : 1;
}

glm::vec3 LightBaker::Ambient(glm::vec3 normal, float openness) const {
    // Runs from -0.2 to 1.2, so the mix below can go somewhat past either colour: a floor under an
    // overhead sun gets 1.2.
    const float skyward = 0.5f + 0.5f * normal.y + 0.2f * glm::dot(normal, climate.toSun);
    return glm::mix(climate.groundLight, climate.skyLight, skyward) *
           glm::mix(LIGHT_IN_CREVICES, 1.0f, openness);
}

glm::vec3 LightBaker::Lamplight(glm::vec3 position, glm::vec3 normal, int probe) const {
    glm::vec3 sum(0);
    for (const Lamp& lamp : lamps) {
        const glm::vec3 toLamp = lamp.position - position;
        const float squared = glm::dot(toLamp, toLamp) + lamp.radius * lamp.radius;
        // Lamps too faint to matter cost no ray. Red alone decides: a lamp with a red of 1 reaches
        // about 9 units.
        if (lamp.color.r < FAINTEST_LAMPLIGHT * squared) continue;
        const float distance = std::sqrt(squared);
        // The extra 0.3 of a radius lets a lamp's width light surfaces that are turned slightly
        // away from its centre.
        const float facing = (glm::dot(toLamp, normal) + 0.3f * lamp.radius) / distance;
        if (facing <= 0) continue;
        const glm::vec3 aim = About(toLamp / distance, LIGHT_DISC[probe] * lamp.radius / distance, 1);
        // Stops short of the lamp, so that its own frame does not block it. Very close by, the
        // reach is negative and nothing blocks.
        if (casters.IsBlocked({position + normal * LIFT, aim}, distance - 1.5f * lamp.radius)) continue;
        // Subtracting the cutoff brings the light down to zero just where the lamp is skipped, so
        // no edge shows there.
        sum += lamp.color * (facing * (1 / squared - FAINTEST_LAMPLIGHT / lamp.color.r));
    }
    return sum;
}

glm::vec3 LightBaker::Fill(glm::vec3 position, glm::vec3 normal, int probe) const {
    float open = 0;
    // Probe 5 takes rays 5, 21 and 37. The 16 probes together use each of the 48 rays once, so
    // probe must lie from 0 to 15.
    for (int ray = probe; ray < AMBIENT_RAYS; ray += PROBES) open += Openness(position, normal, ray);
    return Ambient(normal, open / AMBIENT_RAYS_PER_PROBE) + Lamplight(position, normal, probe);
}

void LightBaker::Light(Shape& shape) const {
    MultiplyColors(shape, [&](glm::vec3 at, glm::vec3 normal) {
        const float open = Mean(12, AMBIENT_RAYS, [&](int ray) { return Openness(at, normal, ray); });
        glm::vec3 light = Ambient(normal, open);
        light += Mean(2, PROBES, [&](int probe) { return Lamplight(at, normal, probe); });
        // Surfaces turned away from the sun are spared its shadow rays.
        if (const float facing = glm::dot(normal, climate.toSun); facing > 0)
            light += climate.sun * facing *
                     Mean(3, PROBES, [&](int probe) { return Sunshine(at, normal, probe); });
        return light;
    });
}

void LightBaker::LightLeaves(Shape& shape) const {
    MultiplyColors(shape, [&](glm::vec3 at, glm::vec3 normal) {
        // UP stands in for the leaf's normal, so that both faces of a leaf get the same light.
        const float open = Mean(4, AMBIENT_RAYS, [&](int ray) { return Openness(at, UP, ray); });
        // From 0.3 for a leaf edge-on to the sun up to 0.9 for one square to it, whichever face it
        // turns.
        const float facing = 0.3f + 0.6f * std::abs(glm::dot(normal, climate.toSun));
        // The sun ray is lifted towards the sun and not along the normal, which may point away
        // from it and would put the start behind the leaf.
        return Ambient(UP, 0.3f + 0.7f * open) + Lamplight(at, UP, 0) +
               climate.sun * facing * Sunshine(at, climate.toSun, 0);
    });
}

void LightBaker::Shade(Shape& shape) const {
    MultiplyColors(shape, [&](glm::vec3 at, glm::vec3 normal) {
        // Even a wholly enclosed vertex keeps a fifth of its colour.
        return glm::vec3(0.2f +
                         0.8f * Mean(24, AMBIENT_RAYS, [&](int ray) { return Openness(at, normal, ray); }));
    });
}

}  // namespace Content
