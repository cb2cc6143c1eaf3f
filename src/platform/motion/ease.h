// The standard easing curves: each maps progress 0 to 0 and 1 to 1.
#pragma once

namespace Platform {

// After Linear, every family comes as In, Out and InOut, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine,  OutSine,  InOutSine,
    InQuad,  OutQuad,  InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo,  OutExpo,  InOutExpo,
    InBack,  OutBack,  InOutBack,
};
// clang-format on

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// `progress` is limited to 0..1; the result leaves that range only for the Back family.
float Evaluate(Ease ease, float progress);

}  // namespace Platform
