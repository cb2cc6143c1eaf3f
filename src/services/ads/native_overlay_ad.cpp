/*
 * Wraps one native overlay view. Load asks the provider for an ad, OnLoad keeps the view, and
 * RenderAd then draws it with the style and position held in the fields. Operations before the ad
 * has arrived are dropped, because Announce finds no view.
 */
#include "services/ads/native_overlay_ad.h"

#include "base/log.h"

namespace TolkAdmob {

using Services::NativeOverlayView;

void NativeOverlayAd::Load() {
    LogInfo("Load");
    // A reload drops the old view at once, so nothing can be shown until the new ad arrives.
    Destroy();
    Base::LogInfo("Loading native overlay ad.");
    Provider().LoadNativeOverlay(CreateAdRequest(), {AdChoicesPlacement, MediaAspectRatio},
                                 BeginLoad(&NativeOverlayAd::OnLoad));
}

void NativeOverlayAd::RenderAd() {
    // Style and position are read here, so they can still be changed between the load and this
    // call.
    if (Announce("RenderAd")) _nativeOverlayAd->Render(Style, AdPosition);
}

void NativeOverlayAd::Show() {
    if (Announce("Show")) _nativeOverlayAd->Show();
}

void NativeOverlayAd::Hide() {
    if (Announce("Hide")) _nativeOverlayAd->Hide();
}

void NativeOverlayAd::Destroy() {
    // Called only for its log line; Release runs whether or not there is a view.
    Announce("Destroy");
    Release(_nativeOverlayAd);
}

void NativeOverlayAd::LogResponseInfo() const {
    if (_nativeOverlayAd) Base::LogInfo("{}", _nativeOverlayAd->ResponseInfo());
}

void NativeOverlayAd::OnLoad(std::unique_ptr<NativeOverlayView> ad, const Services::Error& error) {
    if (error) return Base::LogError("Native Overlay ad failed to load an ad with error : {}", *error);
    if (!ad) {
        return Base::LogError(
            "Unexpected error: Native Overlay ad load event fired with  null ad and null error.");
    }

    // Logged before the move, which leaves ad null.
    Base::LogInfo("Native Overlay ad loaded with response : {}", ad->ResponseInfo());
    _nativeOverlayAd = std::move(ad);
    RegisterEventHandlers(*_nativeOverlayAd);
}

void NativeOverlayAd::RegisterEventHandlers(NativeOverlayView& ad) const {
    LogEvents(ad, {.paid = "Native Overlay ad paid {value} {currency}.",
                   .impression = "Native Overlay ad recorded an impression.",
                   .clicked = "Native Overlay ad was clicked.",
                   .opened = "Native Overlay ad full screen content opened.",
                   .closed = "Native Overlay ad full screen content closed.",
                   .areDetails = false});
}

bool NativeOverlayAd::Announce(std::string_view operation) const {
    if (_nativeOverlayAd) LogInfo(operation);
    return _nativeOverlayAd != nullptr;
}

}  // namespace TolkAdmob
