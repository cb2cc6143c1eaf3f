#pragma once

#include "platform/audio/sound_player.h"
#include "platform/ui/image.h"

namespace TolkUI::Popups {

// Fades a win or a lose picture in and out of its object's image, with its sound, in five seconds of scaled
// time.
class ImageWinLose : public Platform::Component {
public:
    Platform::SpriteRef spriteWin, spriteLose;
    Platform::AudioClipRef soundWin, soundLose;

    void Show(bool win, Platform::Action OnComplete = {});
    void Hide() { image->color.a = 0; }

private:
    void Awake() override;

    Platform::Handle<Platform::Image> image;
    Platform::Handle<Platform::SoundPlayer> soundPlayer;
};

}  // namespace TolkUI::Popups
