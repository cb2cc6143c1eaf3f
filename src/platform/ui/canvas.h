// The roots of the interface, and the widgets that act on everything under them.
#pragma once

#include <functional>

#include "platform/ui/rect_transform.h"

namespace Platform {

// Covers the screen, wherever its object stands in the scene. A unit is a pixel unless the object also has a
// CanvasScaler.
class Canvas : public Component {
public:
    int sortingOrder = 0;  // A higher one is drawn on top; among equals, the one that woke last.

    float PixelsPerUnit() const;

private:
    void Awake() override;
};

class CanvasScaler : public Component {
public:
    enum class Mode {
        MatchWidthOrHeight,
        Expand,  // The canvas is at least the reference on both axes.
    };

    glm::vec2 referenceResolution{1280, 720};
    Mode mode = Mode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 follows the screen's width and 1 its height.

    float PixelsPerUnit() const;
};

// A group that is wholly transparent takes no input, whatever its other fields say.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;    // Whether its controls answer the pointer.
    bool blocksRaycasts = true;  // False lets the pointer through.

    void Adjust(Placement& placement) const override;
};

// Anchors its rectangle, whose parent must cover the screen, to the part that no notch or system bar hides.
class SafeArea : public Widget {
public:
    void Prepare(glm::vec2 parentSize) override;
};

// Lets a rectangle be authored anew whenever the room that it has changes, as when a phone is turned.
class Adaptive : public Widget {
public:
    std::function<void(glm::vec2 parentSize)> adapt;

    void Prepare(glm::vec2 parentSize) override;

private:
    glm::vec2 adaptedTo{0};
};

// For a rectangle that fills the screen. While it is opaque, the scene is got ready behind it without holding
// up the frames.
class SceneCover : public Widget {
public:
    void Paint(Painter& painter) override;
};

// Puts the scene behind the interface out of focus, as far as its rectangle is opaque.
class SceneBlur : public Widget {
public:
    float amount = 1;

    void Paint(Painter& painter) override;
};

}  // namespace Platform
