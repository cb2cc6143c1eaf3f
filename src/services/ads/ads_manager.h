// The one door to advertising. It starts the advertising service once consent allows, holds at most one ad of
// each kind, and refuses every load and show while ads may not be shown; hiding and destroying always work.
//
// Nothing here blocks the game: a refusal is a line in the log, and a close action runs exactly once, when
// its ad closes or fails to show, or at once when none is shown. Only destroying or replacing an ad that is
// on the screen drops its close action. Wrap callbacks that use a component in Platform::BoundTo.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/ad_settings.h"
#include "services/providers/ad_provider.h"

namespace Platform {
class Component;
}

namespace TolkAdmob {

class BannerAd;
class InterstitialAd;
class RewardedAd;
class NativeOverlayAd;

class AdsManager final : public Platform::Owner {
public:
    using Action = Platform::Action;
    using AdUnitsDic = std::map<std::string, AdUnit, std::less<>>;

    static constexpr std::string_view LogTag = "TolkAdmob.AdsManager";
    static constexpr std::string_view DefaultTimeFormatter = "yyyyMMdd_HH:mm:ss";  // See wall_time.h.
    static constexpr std::string_view DefaultAppAdSettingsDir = "AdSettings";
    static constexpr std::string_view PrefsKeyRecentInsAdTime = "recent_ins_ad_time";

    // Settings with a nameless or repeated unit are one error line, and ads are off.
    explicit AdsManager(AdSettings settings);
    ~AdsManager();

    // --- Start-up. The action runs once the service has started, unless its start was already under way.

    static void Initialize(Action initCompleteAction = {});
    static void Initialize(AdSettings settings, Action initCompleteAction);
    static AdsManager& Instance();
    static bool HasInitialized();
    static bool CanShowAd();
    // Throws std::invalid_argument for a unit with no name or a repeated one.
    static AdUnitsDic BuildAdUnitsDic(const std::vector<AdUnit>& adUnits);

    // --- The banner. It is loaded hidden unless the name says otherwise; a delay ends with its host.

    static void LoadBannerAd(std::string_view adUnitName, BannerPosition position, BannerAdSize size);
    static void LoadBannerAdShowOnLoaded(std::string_view adUnitName, BannerPosition position,
                                         BannerAdSize size);
    static void LoadBannerAdShowDelay(std::string_view adUnitName, const Platform::Component* hostBehaviour,
                                      BannerPosition position, BannerAdSize size);
    static void LoadBannerAdShowDelay(std::string_view adUnitName, const Platform::Component* hostBehaviour,
                                      float delayShowSeconds, BannerPosition position, BannerAdSize size);
    static void ShowBannerAd();
    static void ShowBannerAdDelay(const Platform::Component& hostBehaviour, float delayShowSeconds);
    static void HideBannerAd();
    static void DestroyBannerAd();
    static bool IsBannerAdExists();
    static bool IsBannerAdVisible();

    // --- The interstitial. The cap counts from the close of the last one, across runs.

    static void LoadInterstitialAd(std::string_view adUnitName);
    static void ShowInterstitialAd(Action onAdClosed);
    static void ShowInterstitialAdNoFrequencyCapping(Action onAdClosed);
    static void DestroyInterstitialAd();
    static bool IsInterstitialAdReady();
    static bool isInsAdExceedFrequencyCapping(double minutes);
    static double latestInsAdDurationMins();
    static void saveRecentInsAdTime();

    // --- The rewarded ad.

    static void RequestRewardedAd(std::string_view adUnitName);
    static void ShowRewardedAd(Services::RewardCallback onUserEarnedReward, Action onAdClosed);
    static void DestroyRewardedAd();
    static bool IsRewardedAdReady();

    // --- The native overlay.

    static void RequestNativeOverlayAd(std::string_view adUnitName, Services::AdPosition adPosition);
    static void RenderNativeOverlayAd();
    static void ShowNativeOverlayAd();
    static void HideNativeOverlayAd();
    static void DestroyNativeOverlayAd();
    static bool IsNativeOverlayAdExists();

private:
    struct Statics;

    static Statics& State();
    // CanShowAd, with a warning in the operation's name when it is false.
    static bool PassesGate(std::string_view operation);
    // The same, with the operation's own line when it is true.
    static bool Admits(std::string_view operation);

    void initialize(const Action& initCompleteAction);
    void InitializeGmaSdk(const Action& initCompleteAction);
    void InitializeGoogleMobileAds(const Action& initCompleteAction);
    void InitializeGoogleMobileAdsConsent(const Action& initCompleteAction);
    const AdUnit* searchAdUnit(std::string_view name) const;

    // The first and the last step in the life of a wrapper of any kind.
    template <class Ad>
    Ad& Create(std::unique_ptr<Ad>& slot, const AdUnit& unit, std::string_view operation);
    template <class Ad>
    static bool Discard(std::unique_ptr<Ad>& slot, std::string_view operation);

    void loadBannerAd(std::string_view adUnitName, BannerPosition position, BannerAdSize size,
                      bool initInvisible, Action onAdLoaded = {});
    void showBannerAd();
    void hideBannerAd();
    void destroyBannerAd();
    void ShowBannerAfter(const Platform::Component& hostBehaviour, float seconds);
    bool isBannerExists() const { return bannerAd != nullptr; }
    bool isBannerVisible() const;

    void loadInterstitialAd(std::string_view adUnitName);
    void showInterstitialAd(Action proceedAction);
    void destroyInterstitialAd();
    bool isInterstitialReady() const;
    bool canRequestInterstitial() const;
    std::string printCannotRequestInsAdReason() const;
    bool HasCapPassed() const;
    std::string DescribeCap() const;

    void loadRewardedAd(std::string_view adUnitName);
    void showRewardedAd(Services::RewardCallback onUserEarnedReward, Action onAdClosed);
    void destroyRewardedAd();
    bool isRewardedReady() const;

    void loadNativeOverlayAd(std::string_view adUnitName, Services::AdPosition adPosition,
                             Services::AdChoicesPlacement placement, Services::MediaAspectRatio aspectRatio,
                             Services::NativeTemplateStyle templateStyle);
    void renderNativeOverlayAd();
    void showNativeOverlayAd();
    void hideNativeOverlayAd();
    void destroyNativeOverlayAd();
    bool IsNativeOverlayExists() const { return nativeOverlayAd != nullptr; }

    AdSettings adSettings;
    AdUnitsDic adUnitsDic;
    std::unique_ptr<BannerAd> bannerAd;
    std::unique_ptr<InterstitialAd> interstitialAd;
    std::unique_ptr<RewardedAd> rewardedAd;
    std::unique_ptr<NativeOverlayAd> nativeOverlayAd;
};

}  // namespace TolkAdmob
