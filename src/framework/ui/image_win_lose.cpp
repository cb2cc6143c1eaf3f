/*
 * Keeps the picture transparent until a result arrives, then sets the sprite at once and leaves
 * sound, fades and the closing callback to one tween sequence.
 */
#include "framework/ui/image_win_lose.h"

namespace TolkUI::Popups {

using namespace Platform;

void ImageWinLose::Awake() {
    image = Object().Find<Image>();
    soundPlayer = Object().Find<SoundPlayer>();
    Hide();
}

void ImageWinLose::Show(bool win, Action OnComplete) {
    image->sprite = win ? spriteWin : spriteLose;
    image->SetNativeSize();
    const auto playSound = [this, win] {
        if (soundPlayer) soundPlayer->PlayOneShot(win ? soundWin : soundLose);
    };
    // The sound starts with the fade-in, 0.5 s after the call; the fade-out begins at 4 s (0.5 + 1
    // + 2.5), and OnComplete runs at 5 s.
    StartTween(Sequence()
                   .AppendInterval(0.5f)
                   .AppendCallback(playSound)
                   .Append(Animate(*image, image->color.a, 1, 1).SetEase(Ease::InQuad))
                   .AppendInterval(2.5f)
                   .Append(Animate(*image, image->color.a, 0, 0.5f).SetEase(Ease::OutQuad))
                   .AppendInterval(0.5f)
                   .OnComplete(std::move(OnComplete)));
}

}  // namespace TolkUI::Popups
