#pragma once

#include "base/maths.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace Platform {

// Draws an unlit picture over all meshes, centred on its object, in the object's xy plane and upright to a
// camera that looks along +z.
class SpriteRenderer : public Component {
public:
    TextureRef texture;  // Nothing is drawn while it is absent.
    glm::vec2 size{1};
    Base::Color color = Base::WHITE;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // A higher one is drawn on top; equals are drawn in the order of the scene's tree.
};

}  // namespace Platform
