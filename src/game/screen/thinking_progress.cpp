/*
 * Shows and hides the thinking panel, and runs the emptying dial and the delayed deactivation,
 * both of which the next real change of visibility cancels.
 */
#include "game/screen/thinking_progress.h"

namespace App::Components {

using namespace Platform;

void ThinkingProgress::ToggleDeterminateMode(float limitSeconds) {
    determinateTime = limitSeconds;
    LoadingIcon->sprite = iconDeterminate;
    LoadingIconAnimator->SetEnabled(false);
}

void ThinkingProgress::AnimChangeVisibility(bool visible) {
    // "Fade" toggles, so a repeated request would turn the panel the wrong way.
    if (std::exchange(isVisible, visible) == visible) return;

    currentTween.Kill();
    // A show within 0.4 s of a hide must call off the pending deactivation, or the panel would
    // vanish during the new wait.
    deactivation.Kill();
    if (visible) {
        PanelAnimator->Object().SetActive(true);
        // Zero means that no limit was set, and the dial is left alone.
        if (determinateTime > 0) StartUpdateProgress(determinateTime);
    } else {
        deactivation = DelayedCall(HIDE_SECONDS, [this] { PanelAnimator->Object().SetActive(false); });
    }
    PanelAnimator->SetTrigger("Fade");
}

void ThinkingProgress::StartUpdateProgress(float durationSecs) {
    currentTween = StartTween(
        AnimateValue(1, 0, durationSecs, [this](float left) { SetProgress(left); }).SetEase(Ease::InOutSine));
}

}  // namespace App::Components
