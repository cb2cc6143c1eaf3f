// A place with its light worked out. The recipes of its meshes and textures share one of these: whichever
// runs first does the work that all of them need, and the others help with it while they wait.
#pragma once

#include <array>
#include <optional>

#include "base/worker_pool.h"
#include "content/environments/place.h"
#include "content/modelling/light_baker.h"

namespace Content {

// The props are drawn zone by zone, so that the renderer can skip those that are out of view.
enum class Zone { Middle, Overhead, East, West, North, South };
inline constexpr std::array ZONES{Zone::Middle, Zone::Overhead, Zone::East,
                                  Zone::West,   Zone::North,    Zone::South};

class BakedPlace {
public:
    explicit BakedPlace(Place place) : place(std::move(place)) {}

    Platform::MeshData MeshOf(Finish finish, Zone zone);
    Platform::Bitmap Paint(const Sheet& sheet);

    const Place place;

private:
    void Furnish();
    void LightProps();
    void PrepareReflections();
    glm::vec3 Reflect(const Base::Ray& ray);

    // Each keeps a failure for the life of the place: work that threw is not tried again, and every recipe
    // that needs it throws the same.
    Base::Once furnished, lit, mirrored;
    Props props;
    std::optional<LightBaker> baker;
    Shape reflected;
    std::optional<RayTracer> reflections;
};

}  // namespace Content
