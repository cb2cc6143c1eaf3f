// Makes the meshes on and under its object stand out: an outline, and a flash of colour laid over them.
#pragma once

#include "base/maths.h"
#include "platform/scene/component.h"

namespace Platform {

class Highlight : public Component {
public:
    bool highlighted = false;
    Base::Color outlineColor = Base::WHITE;

    float overlay = 0;  // How much of overlayColor covers the meshes, 0 to 1.
    Base::Color overlayColor = Base::WHITE;

    // Lays `color` over the meshes and lets it fade, on unscaled time.
    void HitFlash(Base::Color color, float fadeOutSeconds, float intensity) {
        flash.Kill();
        overlayColor = color;
        overlay = intensity;
        flash = StartTween(
            Animate(*this, overlay, 0, fadeOutSeconds).SetEase(Ease::InQuad).SetTimeBase(TimeBase::Unscaled));
    }

    // Ends a flash, which would overwrite the amount.
    void SetOverlay(float amount) {
        flash.Kill();
        overlay = amount;
    }

private:
    TweenHandle flash;
};

}  // namespace Platform
