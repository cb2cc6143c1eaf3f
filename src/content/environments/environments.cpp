#include "content/environments/environments.h"

#include <array>

#include "content/environments/places/places.h"

namespace Content {

std::span<const Environment> Environments() {
    const auto staged = [](Place (*describe)()) {
        return [describe](Platform::SceneObject& object) { Stage(describe(), object); };
    };
    static const std::array<Environment, 4> ALL{{
        {"TeaRoom", staged(TeaRoom)},
        {"BambooGarden", staged(BambooGarden)},
        {"LakePavilion", staged(LakePavilion)},
        {"SnowTerrace", staged(SnowTerrace)},
    }};
    return ALL;
}

}  // namespace Content
