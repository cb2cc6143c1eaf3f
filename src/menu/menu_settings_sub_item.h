// The picker that offers On and Off for one setting.
#pragma once

#include "menu/option_picker.h"

namespace App::Managers {
class MenuSettings;
}

class MenuSettingsSubItem : public App::Components::OptionPicker {
public:
    class ISubMenuSettingItemListener {
    public:
        virtual void OnSoundStateChanged(bool enabled) = 0;
        virtual void OnMoveIdeaChanged(bool enabled) = 0;
        virtual void OnRotateCamera2PChanged(bool enabled) = 0;

    protected:
        ~ISubMenuSettingItemListener() = default;
    };

    Platform::Handle<App::Managers::MenuSettings> TargetActionListener;
    Platform::Handle<Platform::Animator> SettingItemPanelAnimator;
    Platform::Handle<Platform::Animator> SettingsPanelAnimator;

    // `settingItem` is a MenuSettings::SettingItemEnum; any other number leaves the grid empty.
    void InitSelection(int settingItem) override;
    void GoBack() override;

private:
    void Start() override;

    Platform::Handle<ISubMenuSettingItemListener> listener;
    int currentSettingItem = -1;
};
