// Brush characters that look cut into wood and filled with paint, lit from the picture's top left.
#pragma once

#include <vector>

#include "base/maths.h"

namespace Content {

// Lays one linear colour with straight alpha over another.
glm::vec4 Over(glm::vec4 top, glm::vec4 bottom);

class Carving {
public:
    // The character is centred in a square of `pixels` a side, its em being `em` of that side.
    Carving(char32_t character, int pixels, float em, glm::vec3 paint);

    // The linear colour and the opacity at a point of the square, from (0, 0) at the top left to (1, 1).
    glm::vec4 At(glm::vec2 uv) const;

private:
    float Sample(const std::vector<float>& plane, glm::ivec2 at) const;
    std::vector<float> Blurred(const std::vector<float>& plane, glm::ivec2 along, int reach) const;

    int side;
    int wall;  // The width of the cut's sloping side, in pixels.
    glm::vec3 paint;
    std::vector<float> coverage;
    std::vector<float> depth;
};

}  // namespace Content
