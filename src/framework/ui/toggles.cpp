/*
 * Changes and shows switch states; for sound, the stored setting flows to the audio pause and then
 * to the toggle at start-up, and OnSoundChanged carries a change back to audio and store.
 */
#include "framework/ui/toggles.h"

#include "platform/scene/runtime.h"

void ButtonToggle::SetState(bool on) {
    isOn = on;
    UpdateButtonState();
    OnStateChanged.Raise(isOn);
}

namespace TolkUI::Button {

void ToggleBase::InitState(bool on) {
    isOn = on;
    UpdateButtonState();
}

void ToggleBase::OnButtonClick() {
    isOn = !isOn;
    // With OnSoundChanged bound here, audio is already unpaused when the click that turns it on
    // plays its sound.
    OnValueChanged.Raise(isOn);
    UpdateButtonState();
    if (soundPlayer) soundPlayer->Play();
}

void ToggleSwitchText::UpdateButtonState() const {
    Platform::RectOf(*mButton).Pin({isOn ? 0 : 1, 0.5f});
    mTextOn->SetActive(isOn);
    mTextOff->SetActive(!isOn);
}

void SoundToggleSpriteSwap::Awake() {
    runtime.audio.SetPaused(runtime.preferences.GetInt(SETTING_SOUND, DEFAULT_SOUND_VALUE) == 0);
    Toggle = Object().Find<ToggleSpriteSwap>();
}

void SoundToggleSpriteSwap::Start() {
    // InitState raises no event, so showing the stored value does not write it back.
    Toggle->InitState(!runtime.audio.IsPaused());
}

void SoundToggleSpriteSwap::OnSoundChanged(bool value) {
    runtime.audio.SetPaused(!value);
    runtime.preferences.SetInt(SETTING_SOUND, value ? 1 : 0);
    runtime.preferences.Save();
}

}  // namespace TolkUI::Button
