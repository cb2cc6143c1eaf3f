// Buttons that show and sound a press first, and report it afterwards.
#pragma once

#include "platform/audio/sound_player.h"
#include "platform/motion/animator.h"
#include "platform/ui/controls.h"

namespace TolkUI::Button {

// Its animator has the state "Press", whose end calls OnButtonAnimDone, and leaves it on "ToNormal".
class ButtonScaledAnim : public Platform::Component {
public:
    Platform::Event<> OnPressed;

    void OnButtonBeginPress();
    void OnButtonAnimDone();

private:
    void Awake() override;

    Platform::Handle<Platform::Animator> animator;
    Platform::Handle<Platform::Button> button;
    Platform::Handle<Platform::SoundPlayer> soundPlayer;
};

// Reports a tenth of a second of scaled time after the click.
class ButtonSpriteSwap : public Platform::Component {
public:
    Platform::Event<> OnPressed;

    void OnButtonBeginPress();
    void SetNormalSprite(Platform::SpriteRef sprite);
    // Clears the button's other sprite states.
    void SetPressedSprite(Platform::SpriteRef sprite);

private:
    void Awake() override;
    Platform::Routine TriggerButtonEvent();

    Platform::Handle<Platform::Image> mImage;
    Platform::Handle<Platform::Button> mButton;
    Platform::Handle<Platform::SoundPlayer> soundPlayer;
};

}  // namespace TolkUI::Button
