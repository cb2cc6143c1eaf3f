/*
 * Builds scenery round a table at the origin: rocks and snow heaps as props, hills and the sun as
 * luminous meshes, and peaks, clouds and sky as sheets whose patterns are worked out from world
 * position. Rocks and heaps are dented while still about unit size and scaled afterwards, so small
 * and large ones keep the same character. Nothing is stored between calls; chance comes from the
 * caller's generator, so the order of its draws settles the result.
 */
#include "content/environments/props/landscape.h"

#include <algorithm>
#include <cmath>

#include "content/environments/props/patterns.h"

namespace Content {
namespace {

using Platform::Vertex;

// Dark ribs of rock run down between the snowfields; `scale` is the width of one.
Coat SnowAndRock(glm::vec3 position, float scale) {
    static const Tones ROCK(0x6C7086, 0x39425C);
    const glm::vec2 at = Plan(position) / scale;
    const float ribs = Ridges(at, 4);
    const float strata = Fractal(at * 7.0f + position.y / scale * 5, 3);
    return {glm::mix(glm::vec3(0.74f, 0.76f, 0.82f), ROCK.At(strata), Ramp(1.2f, 1.28f, ribs + strata)),
            ribs * scale * 0.3f};
}

// Looks only at the plan position, so the mist on the peaks shows the same billows as the sea of
// clouds at that spot. The unused uv gives it the signature of a sheet's pattern.
Coat Clouds(glm::vec3 position, glm::vec2) {
    const float billows = Fractal(Plan(position) * 0.16f, 4);
    return {glm::vec3(0.5f), billows * 4,
            glm::mix(glm::vec3(0.12f, 0.17f, 0.26f), {0.5f, 0.45f, 0.44f}, Ramp(0.25f, 0.75f, billows))};
}

}  // namespace

Props Strew(Base::Random& random, const Strewing& strewing, const std::function<Props()>& make) {
    constexpr float GOLDEN_ANGLE = 137.508f;  // Leaves no side bare and no side crowded.
    Props strewn;
    const float start = random.Range(0.0f, 360.0f);
    for (int i = 0; i < strewing.count; ++i) {
        const float distance = random.Range(strewing.distances.x, strewing.distances.y);
        const glm::vec2 at = Plan(Bearing(start + GOLDEN_ANGLE * i)) * distance;
        const float yaw = random.Range(0.0f, 360.0f);
        // A rejected place is not tried again, so fewer than `count` things may result, and `make`
        // is not called for it.
        if (!strewing.keepClear(at)) strewn.Add(make().At({at.x, strewing.lie(at), at.y}, yaw));
    }
    return strewn;
}

Props Boulder(Base::Random& random, glm::vec3 radii, Base::Color stone, Base::Color cover) {
    constexpr int FACETS = 14;
    Shape rock = Sphere(1.25f, radii.x > 0.2f ? 14 : 8);
    for (int i = 0; i < FACETS; ++i) {
        const glm::vec3 normal = Bearing(i * 137.5f, random.Range(-10.0f, 80.0f));
        // Whatever juts out beyond this plane is pushed back onto it: a vertex 1.25 out along the
        // normal moves in by 0.5 when the depth is 0.75.
        const float depth = random.Range(0.75f, 1.05f);
        for (Vertex& vertex : rock.vertices)
            vertex.position -= normal * std::max(0.0f, glm::dot(vertex.position, normal) - depth);
    }
    // Smoothing follows the cuts and the scaling, because the growth below reads the normals of
    // the finished shape.
    rock.Scale(radii).Turn({0, random.Range(0.0f, 360.0f), 0}).Smooth();
    return {Finish::Stone, rock.Edit([&](Vertex& vertex) {
                // With noise at 0.5, a level top scores 1.25 and is fully covered, while a slope
                // whose normal has y = 0.5 scores 0.75 and stays bare.
                const float growth = vertex.normal.y + Noise(Plan(vertex.position) * 6.0f) * 0.5f;
                vertex.color =
                    glm::vec4(glm::mix(Linear(stone), Linear(cover), Ramp(0.8f, 1.15f, growth)), 1);
            })};
}

Props SnowCap(glm::vec3 radii) {
    Shape heap =
        Lathe({{0.9f, -0.05f}, {1, 0.2f}, {0.85f, 0.62f}, {0.48f, 0.92f}, {0, 1}}, radii.z > 0.2f ? 14 : 8);
    heap.Edit([](Vertex& vertex) { vertex.position *= 0.88f + 0.24f * Noise(Plan(vertex.position) * 1.7f); });
    return {Finish::Matt, heap.Scale(radii).Smooth().Tint({0.8f, 0.83f, 0.88f})};
}

Props Skyline(const Hills& hills, const Climate& climate) {
    Shape ring = Grid({std::max(360, hills.count * 20), 1}, [&](glm::vec2 uv) {
        const glm::vec3 out = Bearing(uv.x * 360);
        // Sampling round a circle makes the outline meet itself at 360 degrees. The distance
        // shifts the noise, so rings at different distances differ in outline.
        const float rise = Fractal(Plan(out) * (static_cast<float>(hills.count) / 3) + hills.distance, 4);
        const float crest = hills.height * 1.3f * rise * rise;
        return out * hills.distance + glm::vec3(0, hills.foot + crest * uv.y, 0);
    });
    return {Finish::Luminous, ring.Edit([&](Vertex& vertex) {
                const float clear = Ramp(-0.35f, 0.55f, (vertex.position.y - hills.foot) / hills.height);
                const glm::vec3 mist = climate.HorizonTowards(glm::normalize(vertex.position));
                vertex.color = glm::vec4(glm::mix(mist, Linear(hills.color), 0.35f + 0.65f * clear), 1);
            })};
}

Props SunDisc(const Climate& climate) {
    constexpr float DISTANCE = SKY_RADIUS * 0.95f;
    return {Finish::Luminous,
            Sphere(DISTANCE * 0.017f, 20).Move(climate.toSun * DISTANCE).Tint(climate.sun * 60.0f)};
}

Sheet SkyDome(const Climate& climate) {
    // The rows crowd towards the horizon, which is nearly all that the camera sees of the sky.
    const auto dome = [](glm::vec2 uv) {
        // Elevation runs from -6 degrees at uv.y = 0 to 90 at 1, and half of the rows lie below
        // 11.4.
        return Bearing(uv.x * 360, -6 + uv.y * (26 + 70 * uv.y * uv.y * uv.y)) * SKY_RADIUS;
    };
    return {.name = "Sky",
            .role = Sheet::Role::Backdrop,
            .surface = dome,
            .cells = {32, 8},
            .texels = {1024, 192},
            .pattern = [climate](glm::vec3 at, glm::vec2) {
                return Coat{.glow = climate.Sky(glm::normalize(at))};
            }};
}

Sheet SnowyPeaks(const Peaks& peaks) {
    const float distance = peaks.distance, height = peaks.height, foot = peaks.foot;
    const float depth = distance * 0.3f;
    const auto lie = [=, tallest = Plan(Bearing(peaks.tallestBearing))](glm::vec2 at) {
        const glm::vec2 out = glm::normalize(at);
        // Towards the tallest bearing the second term reaches 1.2, where the ridges stop at 1. It
        // is down to 0 at 0.46 along the unit circle, about 27 degrees aside.
        const float massif = std::max(Ramp(0.3f, 1.1f, Ridges(out * 2.6f + distance, 2)),
                                      1.2f - 2.6f * glm::distance(out, tallest));
        // 1 on the crest line and 0 at the inner edge, which therefore lies half a unit under the
        // foot.
        const float flank = 1 - std::abs(glm::length(at) - distance) / depth;
        return foot - 0.5f +
               height * flank * (0.05f + massif) * (0.6f + 0.5f * Ridges(at * 11.0f / distance, 2));
    };
    const auto pattern = [=](glm::vec3 at, glm::vec2 uv) {
        const Coat peak = SnowAndRock(at, distance / 13);
        Coat mist = Clouds(at, uv);
        // With equal relief on both sides, the blend alters no shape at the cloud line.
        mist.relief = peak.relief;
        return Mix(peak, mist, Ramp(foot + height * 0.35f, foot, at.y));
    };
    return {.name = "Peaks",
            .role = Sheet::Role::Distant,
            .surface = Ring(distance - depth, distance + depth * 0.2f, lie),
            .cells = {240, 7},
            .texels = {3072, 128},
            .pattern = pattern};
}

Sheet SeaOfClouds(float level) {
    return {.name = "Clouds",
            .role = Sheet::Role::Distant,
            .surface = Ring(9, SKY_RADIUS, Level(level)),
            .cells = {32, 10},
            .texels = {1024, 192},
            .pattern = Clouds};
}

}  // namespace Content
