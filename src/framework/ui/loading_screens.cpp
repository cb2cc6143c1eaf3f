/*
 * Runs the timed part of the overlays: one waits and then removes its object, the other tweens its
 * bar over a duration, feeding each step through SetProgress.
 */
#include "framework/ui/loading_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/utils/string_utils.h"

namespace TolkUI::Loading {

using namespace Platform;

void LoadingScreenTextSimple::Start() {
    StartRoutine(RemoveLater());
}

Routine LoadingScreenTextSimple::RemoveLater() {
    co_await Seconds(delaySecs);
    Object().Destroy();
}

void ProgressBarFilledImage::SetProgress(float progress) const {
    Image->fillAmount = progress;
    if (!updateTxtPercentage) return;
    // Only the text is capped: a progress of 1.2 reads 100%, while fillAmount above gets the raw
    // 1.2.
    txtPercentage->text =
        fmt::format("{0}%", std::min(TolkCommon::Utils::StringUtils::Percent(progress), 100));
}

void ProgressBarFilledImage::StartLoadingDelay(float durationSecs) {
    const auto finish = [this] {
        if (autoDestroyAfterDone) Object().Destroy();
        OnProgressDone.Raise();
    };
    StartTween(Tween(durationSecs, [this](float t) { SetProgress(t); }).SetEase(Easing).OnComplete(finish));
}

}  // namespace TolkUI::Loading
