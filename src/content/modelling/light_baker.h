// Works out, by tracing rays, the light that falls on things that never move.
#pragma once

#include <vector>

#include "content/modelling/climate.h"
#include "content/modelling/ray_tracer.h"
#include "content/modelling/shape.h"

namespace Content {

class LightBaker {
public:
    // Each light is probed in this many fixed ways; the mean over all of them is its soft, noiseless value.
    static constexpr int PROBES = 16;

    LightBaker(const Climate& climate, std::vector<Lamp> lamps, const Platform::MeshData& shadowCasters);

    // 1 when the probe reaches the sun, otherwise 0.
    float Sunshine(glm::vec3 position, glm::vec3 normal, int probe) const;
    // The light of the sky, the ground and the lamps.
    glm::vec3 Fill(glm::vec3 position, glm::vec3 normal, int probe) const;

    // Each multiplies the vertex colours: by all the light; by the light that falls on a thin leaf or
    // shines through it; by no more than the shade of nearby things, for what the renderer lights itself.
    void Light(Shape& shape) const;
    void LightLeaves(Shape& shape) const;
    void Shade(Shape& shape) const;

    const Climate climate;

private:
    float Openness(glm::vec3 position, glm::vec3 normal, int ray) const;
    glm::vec3 Ambient(glm::vec3 normal, float openness) const;
    glm::vec3 Lamplight(glm::vec3 position, glm::vec3 normal, int probe) const;

    std::vector<Lamp> lamps;
    RayTracer casters;
};

}  // namespace Content
