/*
 * Puts a delay between a click and its report, so that the press can be seen and heard first.
 * Awake finds the parts on the object and hooks up the click; OnPressed is raised later, by the
 * end of the animation in one class and by a timed routine in the other. Listeners should
 * therefore use OnPressed and not the button's own click.
 */
#include "framework/ui/buttons.h"

#include "framework/utils/coroutine_utils.h"

namespace TolkUI::Button {

using Platform::SoundPlayer;
using Platform::SpriteRef;

void ButtonScaledAnim::Awake() {
    button = Object().Find<Platform::Button>();
    animator = Object().Find<Platform::Animator>();
    soundPlayer = Object().Find<SoundPlayer>();
    button->onClick.AddListener(*this, &ButtonScaledAnim::OnButtonBeginPress);
}

void ButtonScaledAnim::OnButtonBeginPress() {
    animator->Play("Press");
    // The sound player is optional, unlike the animator and the button.
    if (soundPlayer) soundPlayer->Play();
}

void ButtonScaledAnim::OnButtonAnimDone() {
    animator->SetTrigger("ToNormal");
    OnPressed.Raise();
}

void ButtonSpriteSwap::Awake() {
    mImage = Object().Find<Platform::Image>();
    mButton = Object().Find<Platform::Button>();
    soundPlayer = Object().Find<SoundPlayer>();
    mButton->onClick.AddListener(*this, &ButtonSpriteSwap::OnButtonBeginPress);
}

void ButtonSpriteSwap::OnButtonBeginPress() {
    if (soundPlayer) soundPlayer->Play();
    // Each click starts its own routine, so two quick clicks raise OnPressed twice.
    StartRoutine(TriggerButtonEvent());
}

Platform::Routine ButtonSpriteSwap::TriggerButtonEvent() {
    co_await Utils::CoroutineUtils::WAIT_SECONDS_01;
    OnPressed.Raise();
}

void ButtonSpriteSwap::SetNormalSprite(SpriteRef sprite) {
    mImage->sprite = std::move(sprite);
    // Sprites may differ in size, so the image is resized to fit the new one.
    mImage->SetNativeSize();
}

void ButtonSpriteSwap::SetPressedSprite(SpriteRef sprite) {
    mButton->spriteState = {.pressed = std::move(sprite)};
}

}  // namespace TolkUI::Button
