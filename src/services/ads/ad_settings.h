// The ads settings asset and the units that it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TolkAdmob {

enum class BannerPosition { TOP, BOTTOM };
enum class BannerAdSize { ADAPTIVE_BANNER, BANNER };

struct AdConstants {
    // The identifier of every unit on platforms other than Android and iPhone.
    static constexpr std::string_view AD_ID_UNUSED = "unused";
};

// Identifiers to try things out with; they earn nothing.
struct TestAdUnitIds {
    static constexpr std::string_view AppIdExample = "test-app";
    static constexpr std::string_view BannerTestIdAndroid = "test-banner-android";
    static constexpr std::string_view BannerTestIdIos = "test-banner-ios";
    static constexpr std::string_view InterstitialTestIdAndroid = "test-interstitial-android";
    static constexpr std::string_view InterstitialTestIdIos = "test-interstitial-ios";
    static constexpr std::string_view RewardedTestIdAndroid = "test-rewarded-android";
    static constexpr std::string_view RewardedTestIdIos = "test-rewarded-ios";
};

struct AdUnit {
    AdUnit(std::string androidAdUnitId, std::string iosAdUnitId, std::string name);
    // A unit without a name.
    static AdUnit Create(std::string androidId, std::string iosId);

    std::string Name;
    std::string AndroidAdUnitId;
    std::string IosAdUnitId;
};

struct AdSettings {
    static constexpr float bannerAdDelayShowSecsDefault = 30;
    static constexpr float bannerAdDelayShowSecsDebug = 3;
    static constexpr float insAdCappingMinsDebug = 0.25f;

    bool AdEnabled = true;
    float insAdCappingMins = 1;  // The least time between two interstitials.
    bool ShowDetailsLog = false;
    std::vector<AdUnit> AdUnits;
    std::vector<std::string> testDeviceIds;

    // Both are short in a debug build.
    static float BannerAdDelayShowSecsDefault();
    float InsAdCappingMins() const;

    std::vector<std::string> TestDeviceIds() const { return testDeviceIds; }
};

}  // namespace TolkAdmob
