// What the game needs of an advertising service.
//
// An ad belongs to whoever asked for it, and deleting it is what destroys it. That may happen inside any of
// its own events, so a provider must not touch an ad after raising one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "services/providers/error.h"

namespace Services {

enum class ContentRating { General, ParentalGuidance, Teen, Mature };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class BannerSize { Standard, FullWidthAdaptive };
enum class AdChoicesPlacement { TopRight, TopLeft, BottomRight, BottomLeft };
enum class MediaAspectRatio { Any, Landscape, Portrait, Square };

struct AdConfiguration {
    bool pauseAppBehindAds = false;  // On iPhone only.
    bool raiseEventsOnMainThread = false;
    std::vector<std::string> testDeviceIds;
    ContentRating maxContentRating = ContentRating::Mature;
};

struct AdRequest {
    std::string unitId;
};

struct NativeAdOptions {
    AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRight;
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
};

struct NativeTemplateStyle {
    std::string templateId;
};

struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

using RewardCallback = std::function<void(const Reward&)>;

class ServedAd {
public:
    virtual ~ServedAd() = default;

    Platform::Event<const AdValue&> OnPaid;
    Platform::Event<> OnImpressionRecorded;
    Platform::Event<> OnClicked;
    Platform::Event<> OnFullScreenOpened;
    Platform::Event<> OnFullScreenClosed;
};

// Shows itself as soon as it has loaded, unless it was hidden.
class BannerView : public ServedAd {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Platform::Event<> OnLoaded;
    Platform::Event<const std::string&> OnLoadFailed;
};

// An interstitial or a rewarded ad. It shows once, and that show either closes or fails.
class FullScreenView : public ServedAd {
public:
    virtual bool CanShow() const = 0;
    // Only a rewarded ad calls `onReward`, and it may do so before or after it closes.
    virtual void Show(RewardCallback onReward) = 0;

    Platform::Event<const std::string&> OnFullScreenFailed;
};

class NativeOverlayView : public ServedAd {
public:
    virtual void Render(const NativeTemplateStyle& style, AdPosition position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual std::string ResponseInfo() const = 0;
};

template <class View>
using LoadCallback = std::function<void(std::unique_ptr<View>, const Error&)>;

class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual void Configure(const AdConfiguration& configuration) = 0;
    virtual void Start(std::function<void(bool started)> onComplete) = 0;

    virtual std::unique_ptr<BannerView> CreateBanner(BannerSize size, AdPosition position) = 0;
    virtual void LoadInterstitial(const AdRequest& request, LoadCallback<FullScreenView> onLoad) = 0;
    virtual void LoadRewarded(const AdRequest& request, LoadCallback<FullScreenView> onLoad) = 0;
    virtual void LoadNativeOverlay(const AdRequest& request, const NativeAdOptions& options,
                                   LoadCallback<NativeOverlayView> onLoad) = 0;
};

}  // namespace Services
