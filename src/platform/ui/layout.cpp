/*
 * Works out the sizes and frames of the children of a stack or a grid. Measure tells how much room
 * they need at a given width, and Arrange sets their frames within a given size. Both read the
 * rectangle's Items, which RectTransform gathers before it asks its widgets. A stack does both
 * through SizeItems, which leaves its results in `sizes` for Arrange to read. Since y points up,
 * columns and grid rows are counted down from the top edge.
 */
#include "platform/ui/layout.h"

#include <algorithm>

namespace Platform {
namespace {

// Three items with spacing 10 have two gaps, 20 in all. Without the test an empty stack would get
// a negative length.
float Gaps(std::ptrdiff_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

float Span(int count, float length, float spacing) {
    return static_cast<float>(count) * length + Gaps(count, spacing);
}

}  // namespace

// Goes over the items twice, since the spare room is known only after the fixed ones are measured.
// With room 300, spacing 10, one fixed item of 100 and two with flex 1 and 3, there is 300 - 20 -
// 100 = 180 to spare, shared as 45 and 135.
glm::vec2 StackLayout::SizeItems(glm::vec2 room) {
    const auto& items = Rect().Items();
    const int along = Along();
    const int across = 1 - along;
    // A column is measured with unlimited height, where there is nothing to share out, so flexible
    // items then take their own size.
    const auto flexes = [&](const RectTransform& item) { return item.flex > 0 && room[along] != UNLIMITED; };

    sizes.resize(items.size());
    float spare = room[along] - Gaps(std::ssize(items), spacing);
    float shares = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (flexes(*items[i])) {
            shares += items[i]->flex;
        } else {
            sizes[i] = items[i]->Measure(room.x);
            spare -= sizes[i][along];
        }
    }

    glm::vec2 extent(0);
    extent[along] = Gaps(std::ssize(items), spacing);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (flexes(*items[i])) {
            // The share is 0 when the fixed items already overrun the room. What `maxSize` cuts
            // off is not given to the others; it stays as empty room for `align`.
            const float share = std::clamp(spare * items[i]->flex / shares, 0.0f, items[i]->maxSize[along]);
            sizes[i] = items[i]->Measure(axis == Axis::Horizontal ? share : room.x);
            sizes[i][along] = share;
        }
        extent[along] += sizes[i][along];
        extent[across] = std::max(extent[across], sizes[i][across]);
    }
    return extent;
}

glm::vec2 StackLayout::Measure(float width) {
    return SizeItems({std::max(width - 2 * padding.x, 0.0f), UNLIMITED}) + 2.0f * padding;
}

bool StackLayout::Arrange(glm::vec2 size) {
    const glm::vec2 room = glm::max(size - 2.0f * padding, 0.0f);
    const glm::vec2 extent = SizeItems(room);
    const int along = Along();
    const int across = 1 - along;

    float passed = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        RectTransform& item = *Rect().Items()[i];
        glm::vec2 itemSize = sizes[i];
        if (stretch && item.sizeDelta[across] <= 0) {
            itemSize[across] = std::min(room[across], item.maxSize[across]);
        }
        glm::vec2 corner = (room - itemSize) * align;
        // A column's first item gets the highest place. Heights 30 and 50 with spacing 10 have an
        // extent of 90, so the first sits at 90 - 0 - 30 = 60 and the second at 90 - 40 - 50 = 0.
        corner[along] = (room[along] - extent[along]) * align[along] +
                        (axis == Axis::Horizontal ? passed : extent.y - passed - itemSize.y);
        item.SetFrame(padding + corner, itemSize);
        passed += itemSize[along] + spacing;
    }
    return true;
}

int GridLayout::Columns(float width) const {
    constexpr float ROUNDING = 0.01f;  // So that the width that Measure asked for is enough.
    // The last cell has no gap after it, so one gap is added to the width before dividing. Cells
    // of 100 with gaps of 20 in a width of 340 give 360.01 / 120, so 3 columns.
    const float fitting = (width - 2 * padding.x + spacing.x + ROUNDING) / (cellSize.x + spacing.x);
    const auto count = static_cast<float>(Rect().Items().size());
    // The count caps the quotient before the cast, as a huge width would not fit an int. At least
    // one column is kept, even with no items, because the callers divide by it.
    return std::clamp(static_cast<int>(std::min(count, fitting)), 1, maxColumns);
}

glm::vec2 GridLayout::Measure(float width) {
    const int columns = Columns(width);
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(Rect().Items().size()) + columns - 1) / columns;
    return glm::vec2(Span(columns, cellSize.x, spacing.x), Span(rows, cellSize.y, spacing.y)) +
           2.0f * padding;
}

bool GridLayout::Arrange(glm::vec2 size) {
    const auto& items = Rect().Items();
    const int count = static_cast<int>(items.size());
    const int columns = Columns(size.x);
    glm::vec2 cell = cellSize;
    if (widenCells)
        cell.x = (size.x - 2 * padding.x - Gaps(columns, spacing.x)) / static_cast<float>(columns);

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Seven plain cells in 3 columns leave 7 - 6 = 1 for the last row, which is centred by its
        // own length. Widened cells count as a full row, so a short one starts at the left.
        const int inRow = widenCells ? columns : std::min(columns, count - row * columns);
        const glm::vec2 first((size.x - Span(inRow, cell.x, spacing.x)) / 2, size.y - padding.y - cell.y);
        items[i]->SetFrame(first + glm::vec2(i % columns, -row) * (cell + spacing), cell);
    }
    return true;
}

}  // namespace Platform
