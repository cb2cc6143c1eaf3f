// The small components that the menu's panels are made of.
#pragma once

#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace App::Components {

// A button that shows the current value of an option.
class ButtonMenuState : public Platform::Component {
public:
    Platform::Handle<Platform::LocalizedText> txtValueLocalize;
    Platform::Handle<Platform::Image> imgIcon;

    void SetTextValue(std::string_view localizeTerm) { txtValueLocalize->SetTerm(localizeTerm); }
    void SetIconValue(Platform::SpriteRef spriteIcon);
};

// One choice in a picker.
class ButtonSelectItem : public Platform::Component {
public:
    Platform::Handle<Platform::LocalizedText> txtTitleLocalize;
    Platform::Handle<Platform::Image> imgIcon;
    Platform::Handle<Platform::Button> button;

    void SetTitle(std::string_view term) { txtTitleLocalize->SetTerm(term); }
    void SetIcon(Platform::SpriteRef icon);
};

// One environment's picture in the gallery.
class GalleryItem : public Platform::Component {
public:
    Platform::Handle<Platform::Image> ItemImage;
    Platform::Handle<Platform::Image> ActiveIcon;
    Platform::Handle<Platform::LocalizedText> txtName;
    Platform::Handle<Platform::Button> button;
    float showActiveFadeTime = 0.5f;
    float hideActiveFadeTime = 0.25f;

    // Replaces a change that is still under way.
    void ToggleActive(bool active);

private:
    Platform::TweenHandle change;
};

// One puzzle's button in the list.
class PuzzleLevelItem : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtIndex;
    Platform::Handle<Platform::Text> txtName;
    Platform::Handle<Platform::Button> button;
    Platform::Handle<Platform::Toggle> toggleSolved;

    // The name is Vietnamese, and shown in that language only.
    void SetData(int index, std::string_view name, bool hasSolved);
    void SetSolved(bool solved) { toggleSolved->SetIsOn(solved); }
};

// Fires "Fade" on the animator of its own object when it starts.
class StartEnabled : public Platform::Component {
public:
    bool startEnabled = true;

private:
    void Start() override;
};

}  // namespace App::Components
