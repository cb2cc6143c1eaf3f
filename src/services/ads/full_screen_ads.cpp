/*
 * Loads and shows interstitial and rewarded ads, each wrapping one full-screen view. A load gives
 * the provider a callback to OnLoad, which keeps the view and registers the listeners. Closing,
 * failing to show and not being ready all end in RunCloseActions. Those actions may delete the
 * wrapper, so no member is touched after they have run.
 */
#include "services/ads/full_screen_ads.h"

#include "base/log.h"

namespace TolkAdmob {

using namespace Services;
using Platform::InvokeIfSet;

void FullScreenAd::RunCloseActions() {
    // The list is moved out first. The loop then owns it, so it survives an action that deletes
    // this object, and a second close event finds nothing left to run.
    for (const Platform::Action& action : std::exchange(OnAdClosed, {})) InvokeIfSet(action);
}

void InterstitialAd::Load() {
    LogInfo("Load");
    // Destroy also clears the close actions, so those for a show have to be added after the load.
    if (view || IsLoading) Destroy();
    Provider().LoadInterstitial(CreateAdRequest(), BeginLoad(&InterstitialAd::OnLoad));
}

void InterstitialAd::Show() {
    if (CanShowAd()) {
        LogInfo("Show");
        // An interstitial gives no reward, so there is no callback to pass.
        view->Show(nullptr);
    } else {
        LogWarning("Show skipped, because " + Name() + " is not ready yet.");
        invokeAdClosedAction();
    }
}

void InterstitialAd::Destroy() {
    OnAdClosed.clear();
    if (Release(view)) {
        LogInfo("Destroy interstitialAd completed.");
    } else {
        LogWarning("Destroy skipped, interstitialAd is null.");
    }
}

void InterstitialAd::OnLoad(std::unique_ptr<FullScreenView> ad, const Error& error) {
    // After either failure there is no view, so CanShowAd stays false until another load succeeds.
    if (error) return LogWarning("Interstitial ad failed to load an ad with error : " + *error);
    if (!ad) return LogWarning("Interstitial ad failed to load.");

    LogInfo("Interstitial ad loaded.");
    view = std::move(ad);
    RegisterEventHandlers(*view);
}

void InterstitialAd::RegisterEventHandlers(FullScreenView& ad) {
    LogEvents(ad, {.paid = "OnAdPaid (currency: {currency}, value: {value}",
                   .impression = "OnAdImpressionRecorded",
                   .clicked = "OnAdClicked",
                   .opened = "OnAdFullScreenContentOpened",
                   .closed = "OnAdFullScreenContentClosed"});
    ad.OnFullScreenClosed.AddListener(request, [this] { invokeAdClosedAction(); });
    ad.OnFullScreenFailed.AddListener(request, [this](const std::string& error) {
        LogWarning("OnAdFullScreenContentFailed with error: " + error);
        // This comes last, after the log line, because the wrapper may be gone afterwards.
        invokeAdClosedAction();
    });
}

void InterstitialAd::invokeAdClosedAction() {
    LogInfo("invokeAdClosedAction");
    RunCloseActions();
}

void RewardedAd::Load() {
    LogInfo("Load");
    // Unlike the load of an interstitial, this leaves the close actions and the reward callback in
    // place.
    Release(view);
    LogInfo("Load ad");
    Provider().LoadRewarded(CreateAdRequest(), BeginLoad(&RewardedAd::OnLoad));
}

void RewardedAd::Show() {
    if (!CanShowAd()) return RunCloseActions();

    view->Show(BoundTo(request, [this](const Reward& reward) {
        LogInfo(fmt::format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type,
                            reward.amount));
        // A copy, because the callback may ask for the next ad, which deletes this wrapper.
        InvokeIfSet(RewardCallback(OnUserEarnedReward), reward);
    }));
}

void RewardedAd::OnLoad(std::unique_ptr<FullScreenView> ad, const Error& error) {
    // A missing ad counts as a failure even when no error comes with it.
    if (!ad || error)
        return Base::LogError("Rewarded ad failed to load an ad with error : {}", error.value_or(""));

    Base::LogInfo("Rewarded ad loaded.");
    view = std::move(ad);
    RegisterEventHandlers(*view);
}

void RewardedAd::RegisterEventHandlers(FullScreenView& ad) {
    LogEvents(ad, {.paid = "Rewarded ad paid {value} {currency}.",
                   .impression = "Rewarded ad recorded an impression.",
                   .clicked = "Rewarded ad was clicked.",
                   .opened = "Rewarded ad full screen content opened.",
                   .closed = "Rewarded ad full screen content closed."});
    ad.OnFullScreenClosed.AddListener(request, [this] { RunCloseActions(); });
    ad.OnFullScreenFailed.AddListener(request, [this](const std::string& error) {
        LogInfo("Rewarded ad failed to open full screen content with error : " + error);
        RunCloseActions();
    });
}

}  // namespace TolkAdmob
