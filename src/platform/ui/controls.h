// Widgets that answer the pointer: the left mouse button, or the first finger.
#pragma once

#include "platform/ui/image.h"

namespace Platform {

// A press goes to all the handlers of one object: the one that was hit or the nearest above it that has any.
// Every down is followed by an up. A click follows too, unless the pointer has left the object, has begun to
// drag a list, or was taken away by the system.
class PointerHandler : public Widget {
public:
    PointerHandler() { raycastTarget = true; }

    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}
};

class Button : public PointerHandler {
public:
    // What `targetImage` shows in place of its own sprite; an absent one changes nothing.
    struct SpriteState {
        SpriteRef highlighted;
        SpriteRef pressed;
        SpriteRef disabled;
    };

    Event<> onClick;
    bool interactable = true;

    // The looks of a press come at once and ebb away after it.
    float pressedScale = 1;
    Base::Color pressedTint = Base::WHITE;
    float hoverScale = 1;  // Under the mouse.
    Handle<Image> targetImage;
    SpriteState spriteState;

    void OnPointerDown() override;
    void OnPointerUp() override { held = false; }
    void OnPointerClick() override;
    void Adjust(Placement& placement) const override;

private:
    void Update() override;
    void SwapSprite(bool hovered);

    bool held = false;
    float pressure = 0;
    float hover = 0;
};

// A button that each click switches on or off.
class Toggle : public Button {
public:
    bool isOn = false;  // Writing it raises nothing.
    Event<bool> onValueChanged;
    Handle<SceneObject> whenOn;  // Either may be absent; each is active in its own state only.
    Handle<SceneObject> whenOff;

    // Raises the event when the state changes.
    void SetIsOn(bool on);

    void OnPointerClick() override;
    void Prepare(glm::vec2 parentSize) override;
};

}  // namespace Platform
