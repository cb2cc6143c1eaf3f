/*
 * Declares the wrapper for one banner view. Its owner sets the public fields, loads it visible or
 * hidden, switches it with Show and Hide, and calls Destroy before letting it go.
 */
#pragma once

#include "services/ads/abstract_ad.h"

namespace TolkAdmob {

class BannerAd final : public AbstractAd {
public:
    using AbstractAd::AbstractAd;

    static Services::BannerSize GetBannerAdSize(TolkAdmob::BannerAdSize size);
    static Services::AdPosition GetBannerAdPosition(BannerPosition position);

    std::string_view LogTag() const override { return "TolkAdmob.BannerAd"; }

    void Load() override;
    void LoadInvisible();
    void Show() override;
    void Hide();
    void Destroy() override;

    bool IsLoaded() const { return isLoaded; }
    // What was last asked for, whether or not the banner has loaded.
    bool IsVisible() const { return isVisible; }

    Platform::Action OnAdLoaded;  // Runs once.
    // This and the size are read when a view is created; a later change waits for the next load.
    BannerPosition BannerAdPosition = BannerPosition::TOP;
    TolkAdmob::BannerAdSize BannerAdSize = TolkAdmob::BannerAdSize::ADAPTIVE_BANNER;

private:
    void LoadNewView();
    void RegisterEventHandlers(Services::BannerView& view);

    // Null until the first load.
    std::unique_ptr<Services::BannerView> bannerView;
    bool isLoaded = false;
    bool isVisible = false;
};

}  // namespace TolkAdmob
