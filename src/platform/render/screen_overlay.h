#pragma once

#include "base/maths.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace Platform {

// Draws a tinted picture over the whole screen, above the scene and the interface. It takes no input.
class ScreenOverlay : public Component {
public:
    TextureRef texture;  // Plain white when absent.
    Base::Color color{0};
};

}  // namespace Platform
