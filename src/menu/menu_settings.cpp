/*
 * Applies, shows and saves the three settings. A pick in the sub-menu arrives at one of the
 * On...Changed methods, which saves the value, redraws its button and logs it. Sound is the one
 * setting that also takes effect here, through the runtime's audio.
 */
#include "menu/menu_settings.h"

#include "base/log_utils.h"
#include "game/data/pref_keys.h"
#include "platform/scene/runtime.h"

namespace App::Managers {

using Base::BoolText;
using Data::PrefKeys;
using Data::SwitchTerm;
using TolkCommon::Utils::LogUtils;

// Static, so it fetches the current runtime itself. It can pause the audio but does not resume it:
// with sound on, or nothing saved, the audio stays as it is.
void MenuSettings::ApplySavedSound() {
    Platform::Runtime& run = Platform::Runtime::Current();
    if (!run.saveData.Load(PrefKeys::setting_sound, true)) run.audio.SetPaused(true);
}

MenuSettings::MenuSettings() : MenuIconResources(runtime.Shared<Data::MenuIconResources>()) {}

void MenuSettings::Start() {
    // The app-wide component may start along with the menu, and sets the pause by its own switch as it does.
    DelayedCall(0, ApplySavedSound);
}

void MenuSettings::LoadValues() {
    // The default has to match the one in ApplySavedSound. Otherwise a player with nothing saved
    // could see a switch that contradicts what is heard.
    UpdateSoundValue(runtime.saveData.Load(PrefKeys::setting_sound, true));
    UpdateMoveIdeaValue(runtime.saveData.Load(PrefKeys::setting_move_idea, true));
    UpdateRotateCam2PValue(runtime.saveData.Load(PrefKeys::setting_rotate_camera_2p, true));
}

void MenuSettings::UpdateSoundValue(bool soundEnabled) {
    btnSound->SetTextValue(SwitchTerm(soundEnabled));
    btnSound->SetIconValue(soundEnabled ? MenuIconResources.icSoundOn : MenuIconResources.icSoundOff);
}

void MenuSettings::UpdateMoveIdeaValue(bool moveIdeaEnabled) {
    btnMoveIdea->SetTextValue(SwitchTerm(moveIdeaEnabled));
    btnMoveIdea->SetIconValue(moveIdeaEnabled ? MenuIconResources.icMoveIdeaOn
                                              : MenuIconResources.icMoveIdeaOff);
}

void MenuSettings::UpdateRotateCam2PValue(bool enabled) {
    btnRotateCamera2P->SetTextValue(SwitchTerm(enabled));
}

void MenuSettings::OnSoundStateChanged(bool enabled) {
    // The audio takes the opposite of the switch: `enabled` false gives SetPaused(true), while
    // false is what gets saved and shown.
    runtime.audio.SetPaused(!enabled);
    runtime.saveData.Save(PrefKeys::setting_sound, enabled);
    UpdateSoundValue(enabled);
    LogUtils::Log(LOG_TAG, fmt::format("Sound enabled: {0}", BoolText(enabled)));
}

// Nothing else in the menu reacts to this value or to the camera's below, so saving it is what
// carries the choice beyond this panel.
void MenuSettings::OnMoveIdeaChanged(bool enabled) {
    runtime.saveData.Save(PrefKeys::setting_move_idea, enabled);
    UpdateMoveIdeaValue(enabled);
    LogUtils::Log(LOG_TAG, fmt::format("Move idea enabled: {0}", BoolText(enabled)));
}

void MenuSettings::OnRotateCamera2PChanged(bool enabled) {
    runtime.saveData.Save(PrefKeys::setting_rotate_camera_2p, enabled);
    UpdateRotateCam2PValue(enabled);
    LogUtils::Log(LOG_TAG, fmt::format("Rotate camera 2p enabled: {0}", BoolText(enabled)));
}

}  // namespace App::Managers
