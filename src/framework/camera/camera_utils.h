#pragma once

namespace TolkCamera {

enum class AspectRatioEnum {
    UNKNOWN,
    RATIO_16_9,
    RATIO_18_9,
    RATIO_4_3,
    RATIO_3_2,
    RATIO_9_16,
    RATIO_9_18,
    RATIO_3_4,
    RATIO_2_3,
};

struct CameraUtils {
    // The class of a landscape screen by its width over its height; anything narrower is UNKNOWN.
    static constexpr AspectRatioEnum GetAspectRatio(float aspectRatio) {
        if (aspectRatio >= 2.0f) return AspectRatioEnum::RATIO_18_9;
        if (aspectRatio >= 1.7f) return AspectRatioEnum::RATIO_16_9;
        if (aspectRatio >= 1.5f) return AspectRatioEnum::RATIO_3_2;
        if (aspectRatio >= 1.3f) return AspectRatioEnum::RATIO_4_3;
        return AspectRatioEnum::UNKNOWN;
    }
};

}  // namespace TolkCamera
