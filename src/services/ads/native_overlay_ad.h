// An ad drawn from a template over a part of the screen. Until it has loaded, only Load does anything.
#pragma once

#include "services/ads/abstract_ad.h"

namespace TolkAdmob {

class NativeOverlayAd final : public AbstractAd {
public:
    using AbstractAd::AbstractAd;

    std::string_view LogTag() const override { return "TolkAdmob.NativeOverlayAd"; }

    void Load() override;
    void RenderAd();
    void Show() override;
    void Hide();
    void Destroy() override;
    void LogResponseInfo() const;

    Services::AdPosition AdPosition{};
    Services::AdChoicesPlacement AdChoicesPlacement{};
    Services::MediaAspectRatio MediaAspectRatio{};
    Services::NativeTemplateStyle Style;

private:
    void OnLoad(std::unique_ptr<Services::NativeOverlayView> ad, const Services::Error& error);
    void RegisterEventHandlers(Services::NativeOverlayView& ad) const;
    // Whether there is an ad to do `operation` on; logs it when so.
    bool Announce(std::string_view operation) const;

    std::unique_ptr<Services::NativeOverlayView> _nativeOverlayAd;
};

}  // namespace TolkAdmob
