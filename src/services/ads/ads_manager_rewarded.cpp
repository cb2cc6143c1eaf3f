/*
 * Loads and shows the single rewarded ad, held in the rewardedAd slot. Requests and shows pass the
 * gate before they reach the instance. A show that cannot start runs onAdClosed at once and drops
 * the reward callback. Unlike an interstitial, a closed ad stays in its slot until the next load
 * or an explicit destroy.
 */
#include "services/ads/ads_manager_inl.h"
#include "services/ads/full_screen_ads.h"

namespace TolkAdmob {

using Platform::InvokeIfSet;
using Services::RewardCallback;

void AdsManager::RequestRewardedAd(std::string_view adUnitName) {
    Inform("RequestRewardedAd {}", adUnitName);
    if (PassesGate("RequestRewardedAd")) Instance().loadRewardedAd(adUnitName);
}

void AdsManager::ShowRewardedAd(RewardCallback onUserEarnedReward, Action onAdClosed) {
    Inform("ShowRewardedAd");
    if (!PassesGate("ShowRewardedAd")) return InvokeIfSet(onAdClosed);
    Instance().showRewardedAd(std::move(onUserEarnedReward), std::move(onAdClosed));
}

void AdsManager::DestroyRewardedAd() {
    Inform("DestroyRewardedAd");
    Instance().destroyRewardedAd();
}

bool AdsManager::IsRewardedAdReady() {
    return Instance().isRewardedReady();
}

void AdsManager::loadRewardedAd(std::string_view adUnitName) {
    if (rewardedAd) {
        Warn("RewardedAdBehavior already exists.The existing will be destroy before create new one.");
        // This comes before the lookup, so a name with no unit leaves no rewarded ad at all.
        destroyRewardedAd();
    }
    const AdUnit* unit = searchAdUnit(adUnitName);
    if (!unit) return Complain("loadRewardedAd skipped, because adUnitId is null.");
    Create(rewardedAd, *unit, "loadRewardedAd").Load();
}

void AdsManager::showRewardedAd(RewardCallback onUserEarnedReward, Action onAdClosed) {
    if (!rewardedAd) {
        Complain("showRewardedAd skipped, because rewardedAdBehavior is null.");
        return InvokeIfSet(onAdClosed);
    }
    Inform("showRewardedAd {}", rewardedAd->Name());
    // The ad may be on the screen already, and that show keeps its own callbacks.
    if (!isRewardedReady()) return InvokeIfSet(onAdClosed);

    // Both callbacks are replaced, not added to, so none from an earlier show can run again.
    rewardedAd->OnUserEarnedReward = std::move(onUserEarnedReward);
    rewardedAd->OnAdClosed = {std::move(onAdClosed)};
    rewardedAd->Show();
}

void AdsManager::destroyRewardedAd() {
    Discard(rewardedAd, "destroyRewardedAd");
}

bool AdsManager::isRewardedReady() const {
    // False while the first load is running, since the view arrives only with its result.
    return rewardedAd && rewardedAd->CanShowAd();
}

}  // namespace TolkAdmob
