// An object's rectangle under a canvas, in canvas units with y up. It fills its parent until told otherwise.
// The object's local scale and rotation apply about the pivot.
//
// On an axis where the anchors are apart, the size is the span between them plus `sizeDelta`. Where they
// meet, and inside a layout, it is `sizeDelta`, and 0 stands for whatever the content needs. A layout ignores
// the anchors and adds `anchoredPosition` to the place that it gives.
#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace Platform {

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0};  // In parts of the parent.
    glm::vec2 anchorMax{1};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{0};
    glm::vec2 maxSize{UNLIMITED};

    float flex = 0;  // Its share of the room that a row or column has to spare.
    bool ignoreLayout = false;

    // Puts both anchors and the pivot on one point of the parent.
    void Pin(glm::vec2 point, glm::vec2 offset = glm::vec2(0));

    // As of the last frame in which it was visible.
    Base::Rect frame;  // From the parent's bottom left corner.
    Placement placement;
    // From the pivot, in canvas units. Zero while the rectangle is scaled to nothing.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    glm::vec2 PivotOnScreen() const;

    // For layouts.
    glm::vec2 Measure(float width);
    void SetFrame(glm::vec2 corner, glm::vec2 size);
    void ArrangeChildren(glm::vec2 size);
    // The active children that take part in layouts, as of the last Measure or ArrangeChildren.
    const std::vector<RectTransform*>& Items() const { return items; }

    template <class Visit>
    void ForEachWidget(Visit&& visit) {
        for (Widget* widget : Widgets()) {
            if (widget->IsEnabled()) visit(*widget);
        }
    }

private:
    const std::vector<Widget*>& Widgets();
    void GatherItems();
    glm::vec2 MeasureContent(float width);
    void PlaceByAnchors(glm::vec2 parentSize);

    std::vector<RectTransform*> items;
    std::vector<Widget*> widgets;
    std::size_t componentsSeen = 0;
};

// The object's rectangle, which is added when it has none.
RectTransform& RectOf(SceneObject& object);

}  // namespace Platform
