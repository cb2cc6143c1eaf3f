// How each finish of the props is drawn.
#pragma once

#include <string>
#include <vector>

#include "content/modelling/props.h"
#include "platform/render/material.h"

namespace Content {

std::string NameOf(Finish finish);
Platform::Material MaterialOf(Finish finish);

// The shape with texture coordinates from the world's axes, each triangle by the axis that it faces most.
Shape ProjectTexture(const Shape& shape);

// A round glow about the origin. It is a point until FaceTheTable opens it, wherever it has come to stand.
Shape Halo(glm::vec3 color, float radius);
// Likewise a soft streak along a path that fades at both ends, for smoke or a shaft of sunlight.
Shape Wisp(const std::vector<glm::vec3>& path, glm::vec2 halfWidths, glm::vec3 color);
void FaceTheTable(Shape& halos);

}  // namespace Content
