// The settings panel: three switches, all on until the player says otherwise, and saved as they change.
#pragma once

#include "menu/menu_settings_sub_item.h"
#include "menu/menu_widgets.h"

namespace App::Managers {

class MenuSettings : public Platform::Component, public MenuSettingsSubItem::ISubMenuSettingItemListener {
public:
    static constexpr std::string_view LOG_TAG = "MenuSettings";
    enum class SettingItemEnum { Sound, MoveIdea, RotateCamera2P };

    // Pauses all audio when sound was switched off here, in this run or an earlier one.
    static void ApplySavedSound();

    MenuSettings();

    const Data::MenuIconResources& MenuIconResources;
    Platform::Handle<Components::ButtonMenuState> btnSound, btnMoveIdea, btnRotateCamera2P;

    // Shows the saved values, and changes nothing else.
    void LoadValues();
    void UpdateSoundValue(bool soundEnabled);
    void UpdateMoveIdeaValue(bool moveIdeaEnabled);
    void UpdateRotateCam2PValue(bool enabled);

    void OnSoundStateChanged(bool enabled) override;
    void OnMoveIdeaChanged(bool enabled) override;
    void OnRotateCamera2PChanged(bool enabled) override;

private:
    void Start() override;
};

}  // namespace App::Managers
