// The menu scene's panels, each written as a node. They share one Menu, through which their buttons reach
// each other.
#pragma once

#include "content/ui/vocabulary.h"
#include "menu/menu_level_select.h"
#include "menu/menu_play.h"
#include "menu/menu_puzzles.h"
#include "menu/menu_settings.h"

namespace Content::MenuPanels {

// Every panel is an object with an animator, and with the component that runs it.
struct Menu {
    App::Managers::MenuManager& manager;
    Platform::SceneObject& home;
    App::Managers::MenuPlay& play;
    MenuPlaySubItem& playPicker;
    App::Managers::MenuSettings& settings;
    MenuSettingsSubItem& settingPicker;
    App::Managers::MenuPrivacyPolicy& privacy;
    App::Managers::MenuPuzzles& puzzles;
    App::Managers::MenuLevelSelect& gallery;
};

Ui::Node Intro();
Ui::Node LoadingScreen();
Ui::Node HomePanel(const Menu& menu);
Ui::Node PlayPanel(const Menu& menu);
Ui::Node SettingsPanel(const Menu& menu);
Ui::Node PickerPanel(App::Components::OptionPicker& picker);
Ui::Node PrivacyPanel(const Menu& menu);
Ui::Node PuzzlePanel(const Menu& menu);
Ui::Node GalleryPanel(const Menu& menu);

// --- What they have in common.

inline constexpr float HEADER_HEIGHT = 2 * Ui::MARGIN + Ui::BUTTON_SIZE;
inline constexpr float WIDE_BUTTON = 340;

// Fills the safe area, with a button that goes back and a title at its top.
Ui::Node Page(const Ui::Node& title, const Platform::Owner& owner, Platform::Action goBack);
// A parchment button with a shadow, for a page.
Ui::Node Sheet();

// Shows a panel that is hidden, or hides one that is shown.
void Fade(Platform::SceneObject& panel);
// The action that hides the one panel and shows the other.
Platform::Action Leads(Platform::SceneObject& from, Platform::SceneObject& to);

}  // namespace Content::MenuPanels
