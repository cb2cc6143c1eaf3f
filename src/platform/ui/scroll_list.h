// Windows on content that is longer than they are. The content is the object's first child; it moves with a
// drag, a fling or the wheel, on unscaled time, and is clipped to the list.
#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

namespace Platform {

class ScrollList : public Widget {
public:
    ScrollList() { raycastTarget = true; }

    Axis axis = Axis::Vertical;
    // Optional. Its anchors are kept at the part of the content that shows, and it is inactive when all does.
    Handle<RectTransform> thumb;

    // How far the content has moved from its top or left end, in canvas units.
    float Offset() const { return offset; }

    // For the interface. Distances are those of the pointer, in canvas units.
    void Grab();
    void Drag(glm::vec2 distance);
    void Release();
    virtual void Turn(float notches);

    glm::vec2 Measure(float width) override;
    void Adjust(Placement& placement) const override;
    bool Arrange(glm::vec2 size) override;

protected:
    int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
    // Sets the range of the offset.
    virtual void FindEnds(RectTransform& content, glm::vec2 contentSize, glm::vec2 windowSize);
    // The list is let go, and would come to rest at `coastingTo`.
    virtual void Settle(float coastingTo);

    float offset = 0;
    float goal = 0;
    float firstOffset = 0;
    float lastOffset = 0;

private:
    void Update() override;
    void PlaceThumb(float contentLength, float windowLength);

    bool held = false;
    float velocity = 0;
    float lastFrameOffset = 0;
};

// Comes to rest with one of the content's children in its middle.
class SnapScrollList : public ScrollList {
public:
    SnapScrollList() { axis = Axis::Horizontal; }

    // May be called before the children have been laid out. The index is limited to those that there are.
    void ScrollTo(int index, bool animated);
    int CenteredIndex() const { return centered; }

    void Turn(float notches) override;

private:
    void FindEnds(RectTransform& content, glm::vec2 contentSize, glm::vec2 windowSize) override;
    void Settle(float coastingTo) override;

    std::vector<float> stops;
    int centered = 0;
    bool jumps = true;
    float partNotch = 0;
};

}  // namespace Platform
