/*
 * Works out how large a rectangle is and where it lies in its parent. Measure answers for layouts
 * and goes down through the widgets, while ArrangeChildren gives the active children their frames,
 * by a layout widget or else by their anchors. Both refresh `items` before they ask the widgets,
 * which read it. The screen conversions use `placement` instead, which Interface stores when it
 * places the rectangle.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace Platform {

// Pin({1, 1}, {-10, -10}) sets the top right corner 10 units in from the parent's.
void RectTransform::Pin(glm::vec2 point, glm::vec2 offset) {
    anchorMin = anchorMax = pivot = point;
    anchoredPosition = offset;
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    // A basis scaled to nothing has no inverse.
    if (glm::determinant(placement.basis) == 0) return glm::vec2(0);
    return glm::inverse(placement.basis) * (screenPoint - PivotOnScreen()) / placement.pixelsPerUnit;
}

glm::vec2 RectTransform::PivotOnScreen() const {
    return placement.ToScreen(pivot * placement.size * placement.pixelsPerUnit);
}

glm::vec2 RectTransform::Measure(float width) {
    // The width is narrowed before the content is measured, so that its height is right for the
    // width it will get.
    width = std::min({width, maxSize.x, sizeDelta.x > 0 ? sizeDelta.x : UNLIMITED});
    glm::vec2 size = sizeDelta.x > 0 && sizeDelta.y > 0 ? sizeDelta : MeasureContent(width);
    // Takes `sizeDelta` on each axis where it is set. With a `sizeDelta` of (200, 0) and content
    // of (150, 40), the size is (200, 40).
    size = glm::mix(size, sizeDelta, glm::greaterThan(sizeDelta, glm::vec2(0)));
    return glm::min(size, {width, maxSize.y});
}

glm::vec2 RectTransform::MeasureContent(float width) {
    GatherItems();
    glm::vec2 size(0);
    // Widgets share the rectangle, so on each axis the largest need counts. With no widgets the
    // size is zero.
    ForEachWidget([&](Widget& widget) { size = glm::max(size, widget.Measure(width)); });
    return size;
}

void RectTransform::SetFrame(glm::vec2 corner, glm::vec2 size) {
    frame = {corner + anchoredPosition, corner + anchoredPosition + size};
}

void RectTransform::ArrangeChildren(glm::vec2 size) {
    for (const auto& child : Object().Children()) {
        // Comes before the children are gathered and measured, so that what their widgets change
        // in response to the room counts in this same pass.
        if (child->IsActive()) RectOf(*child).ForEachWidget([size](Widget& widget) { widget.Prepare(size); });
    }

    GatherItems();
    bool arranged = false;
    // `|=` does not stop at the first true, so every enabled widget gets its call.
    ForEachWidget([&](Widget& widget) { arranged |= widget.Arrange(size); });

    for (const auto& child : Object().Children()) {
        RectTransform& rect = RectOf(*child);
        if (child->IsActive() && (!arranged || rect.ignoreLayout)) rect.PlaceByAnchors(size);
    }
}

void RectTransform::PlaceByAnchors(glm::vec2 parentSize) {
    const glm::vec2 span = (anchorMax - anchorMin) * parentSize;
    glm::vec2 size = glm::clamp(span + sizeDelta, glm::vec2(0), maxSize);
    const auto followsContent = [&](int axis) {
        return anchorMin[axis] == anchorMax[axis] && sizeDelta[axis] == 0;
    };
    // Width goes first, because the content's height depends on it.
    if (followsContent(0)) size.x = MeasureContent(maxSize.x).x;
    if (followsContent(1)) size.y = MeasureContent(size.x).y;
    size = glm::min(size, maxSize);
    // Where the anchors meet, `span` is 0 and the pivot lands on the anchor. Where they are apart,
    // a span of 100 with a `sizeDelta` of -20 gives size 80, and a central pivot leaves (100 - 80)
    // * 0.5 = 10 at each side.
    SetFrame(anchorMin * parentSize + (span - size) * pivot, size);
}

void RectTransform::GatherItems() {
    items.clear();
    for (const auto& child : Object().Children()) {
        RectTransform& rect = RectOf(*child);
        if (child->IsActive() && !rect.ignoreLayout) items.push_back(&rect);
    }
}

const std::vector<Widget*>& RectTransform::Widgets() {
    // An object only ever gains components, so each needs looking at once.
    const auto& components = Object().Components();
    // Goes on from where the last call stopped, so components added since then are found without
    // casting the earlier ones again.
    for (; componentsSeen < components.size(); ++componentsSeen) {
        if (auto* widget = dynamic_cast<Widget*>(components[componentsSeen].get())) widgets.push_back(widget);
    }
    return widgets;
}

RectTransform& RectOf(SceneObject& object) {
    RectTransform* rect = object.Find<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

}  // namespace Platform
