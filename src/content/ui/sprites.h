// The theme's pictures. They are white, to be tinted by the image that shows them, and made once in a run.
#pragma once

#include <functional>
#include <string>

#include "content/ui/theme.h"
#include "platform/ui/sprite.h"

namespace Content::Ui {

// assets/icons/NAME.svg, at that natural size.
Platform::SpriteRef IconSprite(const std::string& name, float size = ICON_SIZE);

// These are sliced, and fit any rectangle. A radius of half the height makes a pill or a disc.
Platform::SpriteRef BoxSprite(float radius = CORNER_RADIUS);
Platform::SpriteRef OutlineSprite(float radius = CORNER_RADIUS, float width = 1.5f);
// Fades to nothing over twice `blur`; to be spread by `blur` round a box of that radius.
Platform::SpriteRef ShadowSprite(float radius, float blur);
// A hairline with a knot in each corner.
Platform::SpriteRef FrameSprite();

// Opaque at the edge that lies along `side`, one of LEFT, RIGHT, TOP and BOTTOM, and clear at the opposite
// one.
Platform::SpriteRef GradientSprite(glm::vec2 side);

// The run's sprite of that name, made by `make` on first use.
Platform::SpriteRef SharedSprite(const std::string& name, const std::function<Platform::Sprite()>& make);

}  // namespace Content::Ui
