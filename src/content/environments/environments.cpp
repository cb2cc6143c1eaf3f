/*
 * Pairs the scene names with functions that describe their places. Making the list describes
 * nothing; each dress calls its function when it is run.
 */
#include "content/environments/environments.h"

#include <array>

#include "content/environments/places/places.h"

namespace Content {
namespace {

Environment Staged(std::string_view sceneName, Place (*describe)()) {
    return {sceneName, describe, [describe](Platform::SceneObject& object) { Stage(describe(), object); }};
}

}  // namespace

std::span<const Environment> Environments() {
    // The array is static because the returned span only points into it.
    static const std::array ALL{
        Staged("TeaRoom", TeaRoom),
        Staged("BambooGarden", BambooGarden),
        Staged("LakePavilion", LakePavilion),
        Staged("SnowTerrace", SnowTerrace),
    };
    return ALL;
}

}  // namespace Content
