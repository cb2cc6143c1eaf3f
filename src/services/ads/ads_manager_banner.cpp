/*
 * Loads, shows, hides and destroys the single banner held in the bannerAd slot. Static calls that
 * load or show are checked first, then passed to the shared instance, whose methods check the slot
 * and drive the BannerAd. A load is ignored while the slot is filled, so a banner must be
 * destroyed before the next one. A delayed show waits in DelayHelper and ends in the same
 * showBannerAd as a direct call.
 */
#include "services/ads/ads_manager_inl.h"
#include "services/ads/banner_ad.h"
#include "services/ads/delay_helper.h"

namespace TolkAdmob {

using Platform::Component;

void AdsManager::LoadBannerAd(std::string_view adUnitName, BannerPosition position, BannerAdSize size) {
    // The banner loads hidden and stays so until ShowBannerAd or a delayed show.
    if (Admits("LoadBannerAd")) Instance().loadBannerAd(adUnitName, position, size, true);
}

void AdsManager::LoadBannerAdShowOnLoaded(std::string_view adUnitName, BannerPosition position,
                                          BannerAdSize size) {
    if (Admits("LoadBannerAdShowOnLoaded")) Instance().loadBannerAd(adUnitName, position, size, false);
}

void AdsManager::LoadBannerAdShowDelay(std::string_view adUnitName, const Component* hostBehaviour,
                                       BannerPosition position, BannerAdSize size) {
    LoadBannerAdShowDelay(adUnitName, hostBehaviour, AdSettings::BannerAdDelayShowSecsDefault(), position,
                          size);
}

void AdsManager::LoadBannerAdShowDelay(std::string_view adUnitName, const Component* hostBehaviour,
                                       float delayShowSeconds, BannerPosition position, BannerAdSize size) {
    if (!PassesGate("LoadBannerAdShowDelay")) return;

    // A delay needs a component to run on, so a null host, like a delay of 0 or less, means that
    // the banner is loaded visible.
    if (delayShowSeconds > 0 && hostBehaviour) {
        Inform("LoadBannerAdShowDelay with delay show {0}s", delayShowSeconds);
        // The delay starts when the ad has loaded, not at this call: a load of 2 s and a delay of
        // 3 s show the banner after 5 s. The lambda copies the host pointer, not the component, so
        // it must not run once the host is gone.
        const auto startDelay = [=] { Instance().ShowBannerAfter(*hostBehaviour, delayShowSeconds); };
        Instance().loadBannerAd(adUnitName, position, size, true, BoundTo(*hostBehaviour, startDelay));
    } else {
        Inform("LoadBannerAdShowDelay then show immediately");
        Instance().loadBannerAd(adUnitName, position, size, false);
    }
}

void AdsManager::ShowBannerAd() {
    if (Admits("ShowBannerAd")) Instance().showBannerAd();
}

void AdsManager::ShowBannerAdDelay(const Component& hostBehaviour, float delayShowSeconds) {
    if (!PassesGate("ShowBannerAdDelay")) return;
    Inform("ShowBannerAdDelay with {0}s delay", delayShowSeconds);
    Instance().ShowBannerAfter(hostBehaviour, delayShowSeconds);
}

void AdsManager::HideBannerAd() {
    Inform("HideBannerAd");
    // A delay still counting down would show the banner again after this hide.
    DelayHelper::StopDelay();
    Instance().hideBannerAd();
}

void AdsManager::DestroyBannerAd() {
    Inform("DestroyBannerAd");
    // Otherwise the delay could end later and show a banner loaded since.
    DelayHelper::StopDelay();
    Instance().destroyBannerAd();
}

bool AdsManager::IsBannerAdExists() {
    return Instance().isBannerExists();
}

bool AdsManager::IsBannerAdVisible() {
    return Instance().isBannerVisible();
}

void AdsManager::loadBannerAd(std::string_view adUnitName, BannerPosition position, BannerAdSize size,
                              bool initInvisible, Action onAdLoaded) {
    const AdUnit* unit = searchAdUnit(adUnitName);
    if (!unit) return Warn("loadBannerAd ignored. adUnitId is null.");
    // The ignored call also drops its onAdLoaded, so no delayed show starts for it.
    if (bannerAd) return Warn("loadBannerAd ignored. A bannerAd exists.");

    BannerAd& banner = Create(bannerAd, *unit, "loadBannerAd");
    // Loading builds the view from these fields, so they are set before it.
    banner.BannerAdPosition = position;
    banner.BannerAdSize = size;
    banner.OnAdLoaded = std::move(onAdLoaded);
    initInvisible ? banner.LoadInvisible() : banner.Load();
}

void AdsManager::showBannerAd() {
    if (!bannerAd) return Warn("showBannerAd skipped. No banner exists.");
    if (bannerAd->IsVisible())
        return Warn("showBannerAd skipped. The bannerAd {} has already shown.", bannerAd->Name());
    bannerAd->Show();
}

void AdsManager::hideBannerAd() {
    if (!bannerAd) return Warn("hideBannerAd skipped. No banner exists.");
    if (!bannerAd->IsVisible())
        return Warn("hideBannerAd skipped. The bannerAd {} has already hide.", bannerAd->Name());
    Inform("hideBannerAd {}", bannerAd->Name());
    bannerAd->Hide();
}

void AdsManager::destroyBannerAd() {
    if (!Discard(bannerAd, "destroyBannerAd")) Warn("destroyBannerAd skipped, no ad to destroy.");
}

void AdsManager::ShowBannerAfter(const Component& hostBehaviour, float seconds) {
    // The slot is checked when the delay ends, so a banner destroyed or already shown by then
    // leads only to a warning.
    DelayHelper::StartDelay(hostBehaviour, seconds, [this] { showBannerAd(); });
}

bool AdsManager::isBannerVisible() const {
    return bannerAd && bannerAd->IsVisible();
}

}  // namespace TolkAdmob
