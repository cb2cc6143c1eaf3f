// The sprite that marks a selected or threatened piece on a flat board.
#pragma once

#include "platform/render/sprite_renderer.h"

namespace Sanqo::Components {

class PieceMarker : public Platform::Component {
public:
    // Shows or hides it at once, cutting a blink short.
    void Toggle(bool on);
    // Blinks once, and ends as it was when this was called.
    void Twinkle();

    bool isOn = false;
    Platform::Handle<Platform::SpriteRenderer> SpriteView;  // Found on the marker's own object.

private:
    void Awake() override;
    float Opacity() const { return isOn ? 1 : 0; }

    Platform::TweenHandle blink;
};

}  // namespace Sanqo::Components
