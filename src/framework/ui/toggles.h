// On/off switches. Each is driven by a button that the scene binds to it.
#pragma once

#include <string_view>

#include "framework/utils/custom_events.h"
#include "platform/audio/sound_player.h"
#include "platform/ui/image.h"

// Shows its state as an image's override sprite.
class ButtonToggle : public Platform::Component {
public:
    Platform::Handle<Platform::Image> TargetSwapImage;
    Platform::SpriteRef spriteOn, spriteOff;
    TolkCommon::Events::BoolEvent OnStateChanged;
    bool isOn = false;

    void UpdateButtonState() const { TargetSwapImage->overrideSprite = isOn ? spriteOn : spriteOff; }
    // Raises the event even when the state stays the same.
    void SetState(bool on);
    void SwitchState() { SetState(!isOn); }

private:
    void Start() override { UpdateButtonState(); }
};

namespace TolkUI::Button {

// What the two toggles below share; they differ in how they show the state.
class ToggleBase : public Platform::Component {
public:
    bool isOn = false;
    Utils::BoolEvent OnValueChanged;
    Platform::Handle<Platform::SoundPlayer> soundPlayer;

    // Without event or sound.
    void InitState(bool on);
    void OnButtonClick();
    // Call it after editing the fields.
    virtual void UpdateButtonState() const = 0;
};

class ToggleSpriteSwap : public ToggleBase {
public:
    Platform::SpriteRef spriteOn, spriteOff;
    Platform::Handle<Platform::Image> Image;

    void UpdateButtonState() const override { Image->sprite = isOn ? spriteOn : spriteOff; }
};

// A sliding switch: the knob is at the left when it is on.
class ToggleSwitchText : public ToggleBase {
public:
    Platform::Handle<Platform::SceneObject> mButton, mTextOn, mTextOff;

    void UpdateButtonState() const override;

private:
    void Awake() override { soundPlayer = Object().Find<Platform::SoundPlayer>(); }
};

// Makes the ToggleSpriteSwap of its object a stored switch for the global audio pause.
class SoundToggleSpriteSwap : public Platform::Component {
public:
    static constexpr std::string_view SETTING_SOUND = "Sound";
    static constexpr int DEFAULT_SOUND_VALUE = 1;

    // To be bound to the toggle's OnValueChanged.
    void OnSoundChanged(bool value);

private:
    void Awake() override;
    void Start() override;

    Platform::Handle<ToggleSpriteSwap> Toggle;
};

}  // namespace TolkUI::Button
