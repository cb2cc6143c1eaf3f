/*
 * Puts values into the menu's small widgets: icons, gallery highlights and puzzle labels. The
 * panels call these methods.
 */
#include "menu/menu_widgets.h"

#include <fmt/core.h>

#include "menu/data/ui_constants.h"
#include "platform/scene/runtime.h"

namespace App::Components {

using namespace Platform;

namespace {

// The sprite must be set first, because the native size is taken from it.
void ShowAtNaturalSize(Image& image, SpriteRef sprite) {
    image.sprite = std::move(sprite);
    image.SetNativeSize();
}

}  // namespace

void ButtonMenuState::SetIconValue(SpriteRef spriteIcon) {
    ShowAtNaturalSize(*imgIcon, std::move(spriteIcon));
}

void ButtonSelectItem::SetIcon(SpriteRef icon) {
    ShowAtNaturalSize(*imgIcon, std::move(icon));
}

void GalleryItem::ToggleActive(bool active) {
    const float seconds = active ? showActiveFadeTime : hideActiveFadeTime;
    const Base::Color tint = active ? Base::WHITE : Data::UIConstants::GALLERY_ITEM_INACTIVE;
    // Stopped first so that two tweens do not drive the same colours. The new one starts from the
    // colours reached so far, which avoids a jump.
    change.Kill();
    change = StartTween(Sequence()
                            .Append(Animate(*ItemImage, ItemImage->color, tint, seconds))
                            .Join(Animate(*ActiveIcon, ActiveIcon->color.a, active ? 1 : 0, seconds)));
}

void PuzzleLevelItem::SetData(int index, std::string_view name, bool hasSolved) {
    const bool isVietnamese = runtime.localization.LanguageCode() == "vi";
    // Players count from one: index 0 shows "1" and, outside Vietnamese, "Position 1".
    txtIndex->text = std::to_string(index + 1);
    txtName->text = isVietnamese ? std::string(name) : fmt::format("Position {0}", index + 1);
    SetSolved(hasSolved);
}

void StartEnabled::Start() {
    if (startEnabled) Object().Get<Animator>().SetTrigger(Data::Fade);
}

}  // namespace App::Components
