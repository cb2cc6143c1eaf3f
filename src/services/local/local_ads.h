// Advertising without a network: every unit is served with a placeholder card.
#pragma once

#include "services/local/cards.h"

namespace Services::Local {

class LocalAds final : public AdProvider {
public:
    explicit LocalAds(CardLooks looks) : looks(std::move(looks)) {}

    // The cards suit all ages, are the same on every device and never leave the main thread.
    void Configure(const AdConfiguration&) override {}
    void Start(std::function<void(bool)> onComplete) override { onComplete(true); }

    std::unique_ptr<BannerView> CreateBanner(BannerSize size, AdPosition position) override;
    void LoadInterstitial(const AdRequest& request, LoadCallback<FullScreenView> onLoad) override;
    void LoadRewarded(const AdRequest& request, LoadCallback<FullScreenView> onLoad) override;
    void LoadNativeOverlay(const AdRequest& request, const NativeAdOptions& options,
                           LoadCallback<NativeOverlayView> onLoad) override;

private:
    template <class Ad, class View, class... Args>
    void Serve(const AdRequest& request, LoadCallback<View> onLoad, Args... args);

    CardLooks looks;
    Platform::Owner loads;
};

}  // namespace Services::Local
