// The places where a game can be played.
#pragma once

#include <span>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace Content {

struct Place;

struct Environment {
    std::string_view sceneName;
    Place (*describe)();
    // Adds the scenery, the table and the Lighting to an object at the origin; not the set or the camera.
    Platform::Template dress;
};

// In the gallery's order.
std::span<const Environment> Environments();

}  // namespace Content
