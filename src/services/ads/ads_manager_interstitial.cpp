/*
 * Loads and shows the single interstitial, keeping shows a minimum time apart unless the caller
 * skips the cap. A load fills the interstitialAd slot; a show adds close actions that empty it,
 * store the time and then run the caller's action. The time is kept in the preferences, so the cap
 * outlasts a restart of the app. When a show is refused, the caller's action runs at once, so a
 * flow that waits for it goes on.
 */
#include "platform/scene/runtime.h"
#include "services/ads/ads_manager_inl.h"
#include "services/ads/full_screen_ads.h"
#include "services/wall_time.h"

namespace TolkAdmob {

using namespace Services;
using Platform::InvokeIfSet;
using Platform::Runtime;

namespace {

// Stands in for a stored time that is missing or unreadable: long enough ago never to cap.
constexpr const char* LONG_AGO = "20231123_00:00:00";

}  // namespace

void AdsManager::LoadInterstitialAd(std::string_view adUnitName) {
    if (!PassesGate("LoadInterstitialAd")) return;
    Inform("LoadInterstitialAd {}", adUnitName);
    Instance().loadInterstitialAd(adUnitName);
}

void AdsManager::ShowInterstitialAd(Action onAdClosed) {
    if (!PassesGate("ShowInterstitialAd")) return InvokeIfSet(onAdClosed);
    if (!Instance().HasCapPassed()) {
        Warn("ShowInterstitialAd skipped because {}", Instance().DescribeCap());
        return InvokeIfSet(onAdClosed);
    }
    Inform("ShowInterstitialAd");
    Instance().showInterstitialAd(std::move(onAdClosed));
}

void AdsManager::ShowInterstitialAdNoFrequencyCapping(Action onAdClosed) {
    if (!Admits("ShowInterstitialAdNoFrequencyCapping")) return InvokeIfSet(onAdClosed);
    // The cap is not checked, but this show still stores its time and so holds back the next
    // capped one.
    Instance().showInterstitialAd(std::move(onAdClosed));
}

void AdsManager::DestroyInterstitialAd() {
    Inform("DestroyInterstitialAd");
    Instance().destroyInterstitialAd();
}

bool AdsManager::IsInterstitialAdReady() {
    return Instance().isInterstitialReady();
}

bool AdsManager::isInsAdExceedFrequencyCapping(double minutes) {
    // True means that enough time has passed: with a cap of 2, 1.9 minutes give false and 2.0 give
    // true.
    return latestInsAdDurationMins() >= minutes;
}

double AdsManager::latestInsAdDurationMins() {
    using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;
    const auto stored = ParseWallTime(Runtime::Current().preferences.GetString(PrefsKeyRecentInsAdTime));
    // Fractions are kept, so 90 seconds give 1.5. The fallback is parsed on each call, needed or
    // not, so LONG_AGO must stay in the format that ParseWallTime reads, or value() throws.
    return Minutes(WallTimeNow() - stored.value_or(ParseWallTime(LONG_AGO).value())).count();
}

void AdsManager::saveRecentInsAdTime() {
    Platform::Preferences& preferences = Runtime::Current().preferences;
    preferences.SetString(PrefsKeyRecentInsAdTime, FormatWallTime(WallTimeNow()));
    preferences.Save();  // Phones end an app without notice.
}

void AdsManager::loadInterstitialAd(std::string_view adUnitName) {
    // Refused only while a ready ad waits for the cap to pass. An ad that is not ready, or is
    // ready with the cap passed, is replaced.
    if (!canRequestInterstitial()) {
        return Warn("loadInterstitialAd skipped, because CanRequestInterstitialAd false with reason: {}",
                    printCannotRequestInsAdReason());
    }
    // Looked up before the old ad is destroyed, so a name with no unit leaves that ad in place.
    const AdUnit* unit = searchAdUnit(adUnitName);
    if (!unit) return Complain("loadInterstitialAd skipped, because adUnitId is null.");

    if (interstitialAd) {
        Warn(
            "loadInterstitialAd called with an existing interstitial. Destroy the existing and create new "
            "one.");
        destroyInterstitialAd();
    }
    Create(interstitialAd, *unit, "loadInterstitialAd").Load();
}

void AdsManager::showInterstitialAd(Action proceedAction) {
    if (!isInterstitialReady()) {
        Warn("showInterstitialAd skipped, because {}.", interstitialAd ? "CanShowAd false" : "ad is null");
        return InvokeIfSet(proceedAction);
    }
    // The order matters. The ad is destroyed first, so the caller's action finds the slot empty
    // and can load the next ad; a later destroy would remove that new ad. The time is stored at
    // the close: an ad open from 12:00:00 to 12:00:30 starts the cap at 12:00:30.
    auto& closeActions = interstitialAd->OnAdClosed;
    closeActions.insert(closeActions.end(),
                        {[this] { destroyInterstitialAd(); }, saveRecentInsAdTime, std::move(proceedAction)});
    Inform("showInterstitialAd {}", interstitialAd->Name());
    interstitialAd->Show();
}

void AdsManager::destroyInterstitialAd() {
    if (!Discard(interstitialAd, "destroyInterstitialAd"))
        Warn("destroyInterstitialAd skipped, no ad to destroy.");
}

bool AdsManager::isInterstitialReady() const {
    return interstitialAd && interstitialAd->CanShowAd();
}

bool AdsManager::canRequestInterstitial() const {
    return !isInterstitialReady() || HasCapPassed();
}

std::string AdsManager::printCannotRequestInsAdReason() const {
    if (isInterstitialReady()) return "interstitialAd already exists.";
    return HasCapPassed() ? "unknown" : DescribeCap();
}

bool AdsManager::HasCapPassed() const {
    return isInsAdExceedFrequencyCapping(adSettings.InsAdCappingMins());
}

std::string AdsManager::DescribeCap() const {
    // With a cap of 2, a check 30 seconds after the last show reads 0.50m < 2m.
    return fmt::format("frequency capping limit, since last show {0:.2f}m < {1}m threshold.",
                       latestInsAdDurationMins(), adSettings.InsAdCappingMins());
}

}  // namespace TolkAdmob
