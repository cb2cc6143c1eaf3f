// Shown while the computer thinks: a spinner, or a dial that empties when its time is known.
#pragma once

#include "platform/motion/animator.h"
#include "platform/ui/image.h"

namespace App::Components {

class ThinkingProgress : public Platform::Component {
public:
    // How long the panel's object stays active after a hide, for its animation.
    static constexpr float HIDE_SECONDS = 0.4f;

    Platform::Handle<Platform::Animator> PanelAnimator;  // Toggles on "Fade".
    Platform::Handle<Platform::Animator> LoadingIconAnimator;
    Platform::Handle<Platform::Image> LoadingIcon;
    Platform::SpriteRef iconDeterminate;

    // For good: every show from now on empties the dial over that time.
    void ToggleDeterminateMode(float limitSeconds);
    void AnimChangeVisibility(bool visible);
    bool IsVisible() const { return isVisible; }

    void StartUpdateProgress(float durationSecs);
    void SetProgress(float progress) { LoadingIcon->fillAmount = progress; }

private:
    void Start() override { PanelAnimator->Object().SetActive(isVisible); }

    float determinateTime = 0;
    bool isVisible = false;
    Platform::TweenHandle currentTween;
    Platform::TweenHandle deactivation;
};

}  // namespace App::Components
