/*
 * Shows, hides and blinks the marker through its sprite's alpha alone.
 */
#include "board/piece_marker.h"

#include "platform/scene/scene_object.h"

namespace Sanqo::Components {

using namespace Platform;

void PieceMarker::Awake() {
    SpriteView = Object().Find<SpriteRenderer>();
}

void PieceMarker::Toggle(bool on) {
    blink.Kill();
    isOn = on;
    SpriteView->color.a = Opacity();
}

void PieceMarker::Twinkle() {
    constexpr float FADE_SECONDS = 0.25f;
    const auto fade = [&sprite = *SpriteView](float opacity) {
        return Animate(sprite, sprite.color.a, opacity, FADE_SECONDS).SetEase(Ease::OutQuint);
    };
    blink.Kill();
    // A marker that is on fades to 0 and back to 1, in 0.25 seconds each way; isOn stays unchanged
    // throughout.
    blink = StartTween(Sequence().Append(fade(1 - Opacity())).Append(fade(Opacity())));
}

}  // namespace Sanqo::Components
