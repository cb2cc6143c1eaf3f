// The description of an environment, and the way from it to things on stage.
#pragma once

#include <functional>
#include <vector>

#include "content/modelling/climate.h"
#include "content/modelling/props.h"
#include "content/modelling/sheet.h"
#include "platform/render/lighting.h"

namespace Platform {
class SceneObject;
}

namespace Content {

// Cheap to make: it holds formulas, and nothing is modelled or baked until it is drawn.
struct Place {
    Climate climate;
    // For the chess set, which is lit as it moves. It agrees with the climate, but keeps the board easy to
    // read.
    Platform::Atmosphere setLighting;
    std::vector<Sheet> sheets;
    std::function<Props()> furnish;
};

void Stage(Place place, Platform::SceneObject& parent);

}  // namespace Content
