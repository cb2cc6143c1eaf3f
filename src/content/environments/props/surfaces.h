// The forms that sheets take.
#pragma once

#include <functional>

#include "content/modelling/shape.h"

namespace Content {

// A height over each point of the plan.
using Lie = std::function<float(glm::vec2 at)>;
Lie Level(float height);

Surface Rectangle(glm::vec2 halfSize, Lie lie);
Surface Disc(float radius, float height);
// Round the table, its cells and texels growing with the distance.
Surface Ring(float innerRadius, float outerRadius, Lie lie);

// A square whose cells and texels are `focus` times smaller under the table than if they were spread evenly.
Surface Expanse(float halfSize, float focus, Lie lie);

// Upright, about `centre` and facing -z; then turned about the table by `yaw`.
Surface Panel(glm::vec3 centre, glm::vec2 size, float yaw = 0);

// A panel that faces -z, with a round opening. It needs a multiple of 8 cells along u to keep its corners.
Surface PiercedPanel(Base::Rect bounds, glm::vec3 holeCentre, float holeRadius);

}  // namespace Content
