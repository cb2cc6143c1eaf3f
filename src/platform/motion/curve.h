// An authored curve: keys in rising time, joined by cubic pieces, level before the first and after the last.
#pragma once

#include <vector>

namespace Platform {

struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace Platform
