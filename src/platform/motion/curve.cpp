/*
 * Finds the two keys around a time and blends them so that the curve meets both values and slopes.
 */
#include "platform/motion/curve.h"

#include <algorithm>

namespace Platform {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so the span below stays above zero even where two keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite piece.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace Platform
