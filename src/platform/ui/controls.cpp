/*
 * Turns pointer events into clicks, toggled state and fading looks. The handlers set flags, Update
 * moves pressure and hover between 0 and 1, and Adjust turns these into tint and scale.
 */
#include "platform/ui/controls.h"

#include "platform/scene/runtime.h"

namespace Platform {

void Button::OnPointerDown() {
    held = interactable;
    if (held) pressure = 1;
}

void Button::OnPointerClick() {
    if (interactable) onClick.Raise();
}

void Button::Update() {
    constexpr float EBB_SECONDS = 0.12f;
    // Unscaled time keeps the fade independent of the game's time scale. A frame of 0.03 seconds
    // is a step of 0.25, so a press fades in four.
    const float step = runtime.clock.DeltaTime(TimeBase::Unscaled) / EBB_SECONDS;
    const bool hovered = interactable && runtime.ui.IsHovered(Object());
    if (!held) pressure = Base::Clamp01(pressure - step);
    hover = Base::Clamp01(hover + (hovered ? step : -step));
    SwapSprite(hovered);
}

void Button::SwapSprite(bool hovered) {
    if (!targetImage) return;
    targetImage->overrideSprite = !interactable ? spriteState.disabled
                                  : held        ? spriteState.pressed
                                  : hovered     ? spriteState.highlighted
                                                : nullptr;
}

void Button::Adjust(Placement& placement) const {
    if (pressure == 0 && hover == 0) return;
    placement.tint *= glm::mix(Base::WHITE, pressedTint, pressure);
    // Pressure is blended last, so a full press shows pressedScale whatever the hover.
    const float scale = glm::mix(glm::mix(1.0f, hoverScale, hover), pressedScale, pressure);
    placement.Transform(glm::mat2(scale), glm::vec2(0.5f));
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(isOn, on) != on) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick() {
    if (interactable) SetIsOn(!isOn);
    // The state changes first, so listeners to onClick already see the new one.
    Button::OnPointerClick();
}

void Toggle::Prepare(glm::vec2 /*parentSize*/) {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace Platform
