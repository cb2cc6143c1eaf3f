/*
 * Runs the menu scene's start-up as one chain of awaited steps. Advertising is initialised first,
 * then the intro and the home panel's trigger are awaited, and the banner and the interstitial are
 * requested after that. The other methods forward to the ad, link and save-data helpers, with ids
 * taken from the shared AppCommonData.
 */
#include "menu/menu_manager.h"

#include "framework/app/app_common_manager.h"
#include "framework/utils/coroutine_utils.h"
#include "framework/utils/link_utils.h"
#include "game/data/save_data_utils.h"
#include "menu/data/ui_constants.h"
#include "platform/scene/runtime.h"
#include "services/ads/ads_manager.h"

namespace App::Managers {

using Data::Fade;
using Platform::Routine;
using TolkAdmob::AdsManager;
using TolkCommon::Managers::AppCommonManager;
using TolkCommon::Utils::CoroutineUtils;
using TolkCommon::Utils::LinkUtils;

MenuManager::MenuManager() : AppCommonData(runtime.Shared<TolkCommon::AppCommonData>()) {}

Routine MenuManager::StartUpCoroutine() {
    AdsManager::Initialize();
    co_await ShowHomePanelCoroutine();
    LoadBannerAd();
    LoadInterstitialAd();
}

Routine MenuManager::ShowHomePanelCoroutine() {
    // Debug builds, and starts that are not fresh, skip the intro and go straight to the home
    // panel.
    if (AppCommonManager::FreshStart() && !runtime.application.isDebugBuild) {
        co_await CoroutineUtils::WAIT_FOR_SECONDS_05;
        // One trigger serves for both steps of the loading animation, so the animator must have
        // moved on to its next state before the second call. PreloadAnimDuration is the gap
        // between the two.
        LoadingAnimator->SetTrigger(Fade);
        co_await Platform::Seconds(AppCommonData.PreloadAnimDuration);
        LoadingAnimator->SetTrigger(Fade);
        co_await CoroutineUtils::WAIT_FOR_SECONDS_05;
    }
    HomeAnimator->SetTrigger(Fade);
}

void MenuManager::LoadBannerAd() {
    if (AppCommonManager::FirstTimeAppLaunch()) return;
    AdsManager::LoadBannerAd("banner_menu", TolkAdmob::BannerPosition::BOTTOM,
                             TolkAdmob::BannerAdSize::BANNER);
}

void MenuManager::LoadInterstitialAd() {
    if (!AppCommonManager::FirstTimeAppLaunch()) AdsManager::LoadInterstitialAd("ins_menu");
}

void MenuManager::ShowBannerAd() {
    AdsManager::ShowBannerAdDelay(*this, BANNER_DELAY);
}

void MenuManager::HideBannerAd() {
    AdsManager::HideBannerAd();
}

void MenuManager::DestroyBannerAd() {
    AdsManager::DestroyBannerAd();
}

void MenuManager::ShowInterstitialAd(const Platform::Action& proceed) {
    // Either AdsManager receives `proceed` or it is called here, not both, so the caller's next
    // step is not started twice.
    if (AdsManager::IsInterstitialAdReady()) {
        AdsManager::ShowInterstitialAd(proceed);
    } else if (proceed) {
        proceed();
    }
}

void MenuManager::OnBtnRateAppClicked() {
    LinkUtils::OpenAppURL(AppCommonData.AppIdAndroid, AppCommonData.AppIdIOS);
}

void MenuManager::OnMoreGamesClicked() {
    LinkUtils::OpenDeveloperURL(AppCommonData.DeveloperIdAndroid, AppCommonData.DeveloperIdIOS);
}

void MenuManager::SetSolvedPuzzle(int puzzleIndex, bool solved) {
    Utils::SaveDataUtils::SavePuzzleSolved(puzzleIndex, solved);
}

}  // namespace App::Managers
