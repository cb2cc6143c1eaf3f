/*
 * Wraps one banner view: creates it, starts its load and keeps the visibility last asked for. Both
 * kinds of load go through LoadNewView, which drops an old view, makes a new one from the size and
 * position fields and registers the listeners. The load event then runs OnAdLoaded, while a failed
 * load is only logged.
 */
#include "services/ads/banner_ad.h"

namespace TolkAdmob {

using namespace Services;

BannerSize BannerAd::GetBannerAdSize(TolkAdmob::BannerAdSize size) {
    return size == TolkAdmob::BannerAdSize::ADAPTIVE_BANNER ? BannerSize::FullWidthAdaptive
                                                            : BannerSize::Standard;
}

AdPosition BannerAd::GetBannerAdPosition(BannerPosition position) {
    return position == BannerPosition::BOTTOM ? AdPosition::Bottom : AdPosition::Top;
}

void BannerAd::Load() {
    LogInfo("Load");
    isVisible = true;
    LoadNewView();
}

void BannerAd::LoadInvisible() {
    LogInfo("LoadInvisible");
    LoadNewView();
    // Hidden straight after the load starts, so the ad does not appear on arrival. This needs the
    // view that LoadNewView has just made.
    bannerView->Hide();
    isVisible = false;
}

void BannerAd::Show() {
    isVisible = true;
    if (!bannerView) return;
    LogInfo("Show");
    bannerView->Show();
}

void BannerAd::Hide() {
    isVisible = false;
    if (!bannerView) return;
    LogInfo("Hide");
    bannerView->Hide();
}

void BannerAd::Destroy() {
    // A load that is still running must not start a delayed show for a banner that is gone.
    OnAdLoaded = nullptr;
    if (Release(bannerView)) {
        LogInfo("Destroy the bannerView completed.");
    } else {
        LogWarning("Destroy skipped, bannerView is null.");
    }
}

void BannerAd::LoadNewView() {
    if (bannerView) {
        LogInfo("Warning, bannerView exists. It will be destroy and re-create.");
        Destroy();
    }
    bannerView =
        Provider().CreateBanner(GetBannerAdSize(BannerAdSize), GetBannerAdPosition(BannerAdPosition));
    // Listeners go on before the load, so no early event is missed.
    RegisterEventHandlers(*bannerView);
    bannerView->Load(CreateAdRequest());
}

void BannerAd::RegisterEventHandlers(BannerView& view) {
    view.OnLoaded.AddListener(request, [this] {
        LogInfo("Banner ad loaded.");
        isLoaded = true;
        // Emptied before it runs, so a second load event does not start another delayed show,
        // which could bring back a banner hidden since.
        Platform::InvokeIfSet(std::exchange(OnAdLoaded, nullptr));
    });
    view.OnLoadFailed.AddListener(request, [this](const std::string& error) {
        LogWarning("BannerAd failed to load with error: " + error);
    });
    LogEvents(view, {.paid = "Banner ad received a paid event. (currency: {currency}, value: {value}",
                     .impression = "Banner view recorded an impression.",
                     .clicked = "Banner view was clicked.",
                     .opened = "Banner ad opening.",
                     .closed = "Banner ad closed."});
}

}  // namespace TolkAdmob
