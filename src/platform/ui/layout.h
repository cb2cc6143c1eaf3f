// Widgets that place their object's active children: in a row or a column, or in a grid.
#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

namespace Platform {

class StackLayout : public Widget {
public:
    Axis axis = Axis::Vertical;  // From the top down, or from left to right.
    float spacing = 0;
    glm::vec2 padding{0};   // At each side, and at the top and the bottom.
    glm::vec2 align{0.5f};  // Where the children sit in room that they don't fill; (0, 0) is bottom left.
    bool stretch = true;    // Across the axis, children with no size of their own fill the room.

    glm::vec2 Measure(float width) override;
    bool Arrange(glm::vec2 size) override;

private:
    int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
    // Fills `sizes` for room that may be unlimited, and gives their extent.
    glm::vec2 SizeItems(glm::vec2 room);

    std::vector<glm::vec2> sizes;
};

// Fills rows from the top, with as many cells as fit. The rows are centred.
class GridLayout : public Widget {
public:
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    glm::vec2 padding{0};
    int maxColumns = std::numeric_limits<int>::max();
    bool widenCells = false;  // Shares out the width that is left, and keeps a short last row at the left.

    glm::vec2 Measure(float width) override;
    bool Arrange(glm::vec2 size) override;

private:
    int Columns(float width) const;
};

}  // namespace Platform
