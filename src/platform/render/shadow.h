// Soft shadows of simple shapes on level surfaces. They are worked out from the shapes and the key light, so
// they need no shadow map, follow whatever moves, and blur and fade as it leaves the ground.
#pragma once

#include "base/maths.h"
#include "platform/scene/component.h"

namespace Platform {

// An upright block with rounded corners that stands on its object's origin, along the world's axes. With a
// corner radius equal to its half size it is a disc.
class ShadowCaster : public Component {
public:
    glm::vec2 halfSize{0.5f};  // Along x and z.
    float cornerRadius = 0.5f;
    float height = 1;
};

// A level rectangle round its object's origin, on which the casters above it throw their shadows.
class ShadowCatcher : public Component {
public:
    glm::vec2 halfSize{0.5f};  // Along x and z.
};

}  // namespace Platform
