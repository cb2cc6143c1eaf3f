#pragma once

#include "platform/scene/runtime.h"

namespace TolkCommon::Utils {

struct RandomUtils {
    // The run's one generator, so that a seed repeats a run.
    static Base::Random& rng() { return Platform::Runtime::Current().random; }

    template <class List>
    static void Shuffle(List& list) {
        rng().Shuffle(list);
    }
};

}  // namespace TolkCommon::Utils
