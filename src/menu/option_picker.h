// What the pickers of the play options and of the settings share: a titled grid of buttons, one for each
// choice of one option, of which a click reports its value and goes back.
#pragma once

#include "menu/choices.h"
#include "platform/motion/animator.h"
#include "platform/ui/text.h"

namespace App::Components {

class OptionPicker : public Platform::Component {
public:
    OptionPicker();

    const Data::MenuIconResources& MenuIconResources;
    Platform::Handle<Platform::LocalizedText> txtScreenTitleLocalize;
    Platform::Handle<Platform::SceneObject> GridLayoutParent;
    Platform::Template prefabButtonItem;  // Carries a ButtonSelectItem.
    Platform::Handle<Platform::SceneObject> Tooltip;

    // Builds the choices of an option, unless the grid holds them already. Showing the panel is the scene's
    // part.
    virtual void InitSelection(int option) = 0;
    // Hides the picker and shows the panel that it belongs to.
    virtual void GoBack() = 0;

protected:
    // Empties the grid for `option`. False, with nothing changed, when that is the `current` one.
    bool SwitchTo(int option, int& current);

    template <class Listener, class Value>
    void Offer(std::string_view title, const Data::Choices<Value>& choices,
               const Platform::Handle<Listener>& listener, void (Listener::*report)(Value)) {
        txtScreenTitleLocalize->SetTerm(title);
        for (const Data::Choice<Value>& choice : choices) {
            AddChoice(choice.term, choice.icon,
                      [&listener, report, value = choice.value] { ((*listener).*report)(value); });
        }
    }

private:
    void AddChoice(std::string_view term, const Platform::SpriteRef& icon, Platform::Action report);
};

}  // namespace App::Components
