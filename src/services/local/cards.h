// The behaviour of what the on-device providers put on the screen. How it looks is up to CardLooks. Every
// card is a top-level object that outlives scene loads and runs on unscaled time.
#pragma once

#include <functional>

#include "platform/scene/scene_object.h"
#include "services/providers/ad_provider.h"

namespace Services::Local {

// A card that covers the screen until it is dismissed, once.
class ModalCard : public Platform::Component {
public:
    static constexpr float LEAVE_SECONDS = 0.25f;

    Platform::Event<> OnLeaving;  // The card stays for LEAVE_SECONDS more, to bow out.

protected:
    // False when it is leaving already.
    bool Leave();

private:
    bool leaving = false;
};

class FullScreenCard : public ModalCard {
public:
    static constexpr int REWARD_SECONDS = 3;

    // A rewarded card counts down and then closes itself.
    explicit FullScreenCard(bool isRewarded) : isRewarded(isRewarded) {}

    void Close() { Finish(false); }

    const bool isRewarded;
    Platform::Event<int> OnSecondsLeft;
    Platform::Event<bool> OnFinished;  // With whether the countdown ran out.

private:
    void Start() override;
    Platform::Routine CountDownCoroutine();
    void Finish(bool watched);
};

class ConsentForm : public ModalCard {
public:
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

    Platform::Event<bool> OnAnswered;

private:
    void Answer(bool accepted);
};

// Each dresses an empty top-level object.
struct CardLooks {
    std::function<void(Platform::SceneObject&, BannerSize, AdPosition)> banner;
    std::function<void(Platform::SceneObject&, AdPosition)> nativeOverlay;
    std::function<void(Platform::SceneObject&, FullScreenCard&)> fullScreen;
    std::function<void(Platform::SceneObject&, ConsentForm&)> consentForm;
};

Platform::SceneObject& PutUpCard(const Platform::Template& dress);

}  // namespace Services::Local
