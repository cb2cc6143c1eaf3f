/*
 * Offers the two states of one setting and passes the picked one to the settings panel as a bool.
 * The shared picker code builds the buttons and returns to the panel after a click.
 */
#include "menu/menu_settings_sub_item.h"

#include "menu/data/ui_constants.h"
#include "menu/menu_settings.h"

using namespace App::Data;

void MenuSettingsSubItem::Start() {
    // The buttons read this handle when they are clicked, so it must be set before the first pick.
    listener = TargetActionListener.Get();
}

void MenuSettingsSubItem::InitSelection(int settingItem) {
    using Item = App::Managers::MenuSettings::SettingItemEnum;
    using Listener = ISubMenuSettingItemListener;
    // The same setting again keeps its two buttons. They stay correct because they do not show
    // which state is current.
    if (!SwitchTo(settingItem, currentSettingItem)) return;

    const auto& icons = MenuIconResources;
    switch (Item{settingItem}) {
        case Item::Sound:
            return Offer("setting_sound", SwitchChoices(icons.icSoundOn, icons.icSoundOff), listener,
                         &Listener::OnSoundStateChanged);
        case Item::MoveIdea:
            return Offer("setting_move_idea", SwitchChoices(icons.icMoveIdeaOn, icons.icMoveIdeaOff),
                         listener, &Listener::OnMoveIdeaChanged);
        case Item::RotateCamera2P:
            return Offer("setting_switch_camera_2p", SwitchChoices(icons.icAbstractOn, icons.icAbstractOff),
                         listener, &Listener::OnRotateCamera2PChanged);
    }
}

void MenuSettingsSubItem::GoBack() {
    SettingItemPanelAnimator->SetTrigger(Fade);
    SettingsPanelAnimator->SetTrigger(Fade);
}
