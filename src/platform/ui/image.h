#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

namespace Platform {

// Fills its rectangle with a sprite, or with plain colour when it has none.
class Image : public Widget {
public:
    enum class Fill {
        Horizontal,  // From the left.
        Radial,      // Clockwise from the top. Not for sliced sprites.
    };

    SpriteRef sprite;
    SpriteRef overrideSprite;  // Shown in place of `sprite` while it is set.
    Base::Color color = Base::WHITE;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    const SpriteRef& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Gives the rectangle the natural size of the sprite shown.
    void SetNativeSize();

    void Paint(Painter& painter) override;
};

// Draws a sliced sprite round its rectangle, behind the widgets that are added after it.
class DropShadow : public Widget {
public:
    SpriteRef sprite;
    Base::Color color = Base::BLACK;
    float spread = 0;
    glm::vec2 offset{0};

    void Paint(Painter& painter) override;
};

}  // namespace Platform
