/*
 * Works out where a placement lies on the screen, and scales or turns it.
 */
#include "platform/ui/widget.h"

#include "platform/ui/rect_transform.h"

namespace Platform {

Base::Rect Placement::Bounds() const {
    const glm::vec2 across = basis[0] * size.x * pixelsPerUnit;
    const glm::vec2 up = basis[1] * size.y * pixelsPerUnit;
    const glm::vec2 center = origin + (across + up) * 0.5f;
    // Absolute values keep this right for any turn: 4 by 2 turned a quarter reaches 1 by 2 from
    // its centre.
    const glm::vec2 reach = (glm::abs(across) + glm::abs(up)) * 0.5f;
    return {center - reach, center + reach};
}

void Placement::Transform(const glm::mat2& change, glm::vec2 pivot) {
    if (change == glm::mat2(1)) return;
    const glm::vec2 pivotPixel = pivot * size * pixelsPerUnit;
    // Taken before the basis changes, so that the pivot stays put.
    const glm::vec2 fixedPoint = ToScreen(pivotPixel);
    basis *= change;
    origin = fixedPoint - basis * pivotPixel;
}

RectTransform& Widget::Rect() const {
    return RectOf(Object());
}

}  // namespace Platform
