/*
 * Switches a button between its stock counter and its advertisement icon, and animates the
 * counter's first character when items arrive.
 */
#include "game/screen/button_consume_item.h"

namespace App::Components {

using namespace Platform;

void ButtonConsumeItem::ShowItemCount(int itemNumber) {
    ShowCounter(true);
    SetText(std::to_string(itemNumber));
}

void ButtonConsumeItem::AnimReceiveItem() {
    constexpr float SECONDS = 0.5f;
    constexpr float START_SCALE = 100;

    // Only the first character moves: of "12", the 1 shrinks from scale 100 to 1 while it fades
    // in.
    CharacterPose& digit = txtItemCount->Character(0);
    digit = {.scale = START_SCALE, .opacity = 0};
    StartTween(Sequence()
                   .Append(Animate(*txtItemCount, digit.scale, 1, SECONDS).SetEase(Ease::InQuad))
                   .Join(Animate(*txtItemCount, digit.opacity, 1, SECONDS).SetEase(Ease::InQuad)));
}

void ButtonConsumeItem::ShowCounter(bool inStock) {
    groupItemCount->SetActive(inStock);
    iconRewardAd->SetActive(!inStock);
}

}  // namespace App::Components
