// Rectangles as sets of points. One whose min is not below its max is empty.
#pragma once

#include "base/maths.h"

namespace Base {

inline bool IsEmpty(const Rect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

// The smallest rectangle round both.
inline Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace Base
