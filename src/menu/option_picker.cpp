/*
 * Rebuilds the picker's grid when the option changes and gives each button its title, icon and
 * click action.
 */
#include "menu/option_picker.h"

#include "menu/menu_widgets.h"
#include "platform/scene/runtime.h"

namespace App::Components {

OptionPicker::OptionPicker() : MenuIconResources(runtime.Shared<Data::MenuIconResources>()) {}

bool OptionPicker::SwitchTo(int option, int& current) {
    // Stores the new option and compares the old one in a single step: 2 after 2 returns false, 3
    // after 2 clears the grid.
    if (std::exchange(current, option) == option) return false;
    Tooltip->SetActive(false);
    GridLayoutParent->DestroyChildren();
    return true;
}

void OptionPicker::AddChoice(std::string_view term, const Platform::SpriteRef& icon,
                             Platform::Action report) {
    auto& item = GridLayoutParent->Instantiate(prefabButtonItem).Get<ButtonSelectItem>();
    item.Object().name = term;
    item.SetTitle(term);
    item.SetIcon(icon);
    item.button->onClick.AddListener(*this, [this, report = std::move(report)] {
        // The value is reported first, so the panel is up to date when it comes back.
        report();
        GoBack();
    });
}

}  // namespace App::Components
