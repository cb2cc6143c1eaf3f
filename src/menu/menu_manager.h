// The root of the menu scene: starts advertising, plays the intro on a fresh start and shows the home panel.
#pragma once

#include "framework/app/app_common_data.h"
#include "platform/motion/animator.h"

namespace App::Managers {

class MenuManager : public Platform::Component {
public:
    static constexpr float BANNER_DELAY = 0.5f;

    MenuManager();

    TolkCommon::AppCommonData& AppCommonData;
    Platform::Handle<Platform::Animator> HomeAnimator;
    Platform::Handle<Platform::Animator> LoadingAnimator;

    Platform::Routine ShowHomePanelCoroutine();

    // The menu has no ads in the app's first run: these two then load nothing.
    static void LoadBannerAd();
    static void LoadInterstitialAd();
    void ShowBannerAd();
    static void HideBannerAd();
    static void DestroyBannerAd();
    // `proceed`, which may be empty, runs when the ad closes, or at once when none is shown.
    static void ShowInterstitialAd(const Platform::Action& proceed);

    void OnBtnRateAppClicked();
    void OnMoreGamesClicked();
    void SetSolvedPuzzle(int puzzleIndex, bool solved);

private:
    void Start() override { StartRoutine(StartUpCoroutine()); }
    void OnDestroy() override { DestroyBannerAd(); }
    Platform::Routine StartUpCoroutine();
};

// Marks the privacy panel, whose texts and buttons are the scene's.
class MenuPrivacyPolicy : public Platform::Component {};

}  // namespace App::Managers
