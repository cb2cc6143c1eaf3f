#include "content/environments/environments.h"

#include <array>

namespace Content {

std::span<const Environment> Environments() {
    const auto bare = [](Platform::SceneObject&) {};
    static const std::array<Environment, 4> ALL{{
        {"TeaRoom", bare},
        {"BambooGarden", bare},
        {"LakePavilion", bare},
        {"SnowTerrace", bare},
    }};
    return ALL;
}

}  // namespace Content
