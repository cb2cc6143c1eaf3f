// Overlays that cover a wait.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace TolkUI::Loading {

// Marks an overlay whose endless animation comes with its template.
class LoadingScreenIndeterminate : public Platform::Component {};

// Removes its object after `delaySecs` of scaled time.
class LoadingScreenTextSimple : public Platform::Component {
public:
    float delaySecs = 4;

private:
    void Start() override;
    Platform::Routine RemoveLater();
};

class ProgressBarFilledImage : public Platform::Component {
public:
    Platform::Handle<Platform::Image> Image;
    Platform::Handle<Platform::Text> txtPercentage;
    bool autoDestroyAfterDone = true;
    bool updateTxtPercentage = true;
    Platform::Ease Easing = Platform::Ease::InOutQuint;
    Platform::Event<> OnProgressDone;

    void SetProgress(float progress) const;
    // Fills the bar by itself, on scaled time.
    void StartLoadingDelay(float durationSecs);
};

}  // namespace TolkUI::Loading

namespace TolkUI::Fading {

class ScreenFading : public Platform::Component {
public:
    // For the end of a fade's clip.
    void Destroy() { Object().Destroy(); }
};

}  // namespace TolkUI::Fading
