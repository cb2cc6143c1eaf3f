// The base of all that gives an interface rectangle its looks or its behaviour.
//
// The interface keeps no layout between frames. It walks what is visible, from each canvas down, and asks
// the widgets on the way; so any public field may be changed or tweened at any time, and what is inactive,
// transparent or scrolled out of sight costs nothing.
#pragma once

#include <glm/mat2x2.hpp>
#include <limits>

#include "base/maths.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class Painter;
class RectTransform;

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

enum class Axis { Horizontal, Vertical };

// Where and how a rectangle appears in this frame. Its children inherit all but the size.
struct Placement {
    glm::vec2 size{0};  // In canvas units.
    float pixelsPerUnit = 1;
    glm::vec2 origin{0};  // The bottom left corner on the screen.
    glm::mat2 basis{1};   // Scale and rotation.
    Base::Color tint = Base::WHITE;
    Base::Rect clip;
    bool blocksRaycasts = true;
    bool interactable = true;

    // `pixel` counts from the rectangle's own bottom left corner.
    glm::vec2 ToScreen(glm::vec2 pixel) const { return origin + basis * pixel; }
    Base::Rect Bounds() const;
    // Scales or turns the rectangle about `pivot`, given in parts of its size.
    void Transform(const glm::mat2& change, glm::vec2 pivot);
};

class Widget : public Component {
public:
    // Whether the rectangle stops the pointer, and hides from it what lies behind.
    bool raycastTarget = false;

    RectTransform& Rect() const;

    // What the interface asks, in this order.

    // Before the rectangle is placed, with its parent's size.
    virtual void Prepare(glm::vec2 /*parentSize*/) {}
    // The size that the content wants when it may be `width` wide.
    virtual glm::vec2 Measure(float /*width*/) { return glm::vec2(0); }
    // Changes the appearance of the rectangle and all under it.
    virtual void Adjust(Placement& /*placement*/) const {}
    // Sets the frames of the children that take part in layouts. False leaves them to their anchors.
    virtual bool Arrange(glm::vec2 /*size*/) { return false; }
    virtual void Paint(Painter& /*painter*/) {}
};

}  // namespace Platform
