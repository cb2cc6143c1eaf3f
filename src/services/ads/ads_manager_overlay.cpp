/*
 * Requests, renders, shows, hides and destroys the single native overlay ad. A request fills the
 * nativeOverlayAd slot and starts a load; once that has succeeded, the ad can be rendered, then
 * shown and hidden. Calls made earlier reach the wrapper, which drops them and does not repeat
 * them later. Requests, renders and shows must pass the gate, while hiding and destroying work
 * without it.
 */
#include "services/ads/ads_manager_inl.h"
#include "services/ads/native_overlay_ad.h"

namespace TolkAdmob {

using namespace Services;

void AdsManager::RequestNativeOverlayAd(std::string_view adUnitName, AdPosition adPosition) {
    // Logged before the gate, so a refused request still leaves a trace.
    Inform("RequestNativeOverlayAd {}", adUnitName);
    if (!PassesGate("RequestNativeOverlayAd")) return;
    Instance().loadNativeOverlayAd(adUnitName, adPosition, AdChoicesPlacement::TopRight,
                                   MediaAspectRatio::Any, {.templateId = "small"});
}

void AdsManager::RenderNativeOverlayAd() {
    Inform("RenderNativeOverlayAd");
    if (PassesGate("RenderNativeOverlayAd")) Instance().renderNativeOverlayAd();
}

void AdsManager::ShowNativeOverlayAd() {
    Inform("ShowNativeOverlayAd");
    if (PassesGate("ShowNativeOverlayAd")) Instance().showNativeOverlayAd();
}

void AdsManager::HideNativeOverlayAd() {
    Inform("HideNativeOverlayAd");
    Instance().hideNativeOverlayAd();
}

void AdsManager::DestroyNativeOverlayAd() {
    Instance().destroyNativeOverlayAd();
}

bool AdsManager::IsNativeOverlayAdExists() {
    return Instance().IsNativeOverlayExists();
}

void AdsManager::loadNativeOverlayAd(std::string_view adUnitName, AdPosition adPosition,
                                     AdChoicesPlacement placement, MediaAspectRatio aspectRatio,
                                     NativeTemplateStyle templateStyle) {
    const AdUnit* unit = searchAdUnit(adUnitName);
    if (!unit) return Warn("loadNativeOverlayAd skipped, because adUnitId is null.");
    // A wrapper whose load failed also fills the slot, so a new try needs DestroyNativeOverlayAd
    // first.
    if (nativeOverlayAd) return Warn("loadNativeOverlayAd skipped, because a nativeOverlayAd exists.");

    NativeOverlayAd& overlay = Create(nativeOverlayAd, *unit, "loadNativeOverlayAd");
    // Load sends the placement and the aspect ratio with the request; the position and the style
    // are read later, by RenderAd.
    overlay.AdPosition = adPosition;
    overlay.AdChoicesPlacement = placement;
    overlay.MediaAspectRatio = aspectRatio;
    overlay.Style = std::move(templateStyle);
    overlay.Load();
}

void AdsManager::renderNativeOverlayAd() {
    if (!nativeOverlayAd) return Warn("renderNativeOverlayAd skipped, because no nativeOverlay exists.");
    Inform("renderNativeOverlayAd {}", nativeOverlayAd->Name());
    nativeOverlayAd->RenderAd();
}

void AdsManager::showNativeOverlayAd() {
    if (!nativeOverlayAd) return Warn("showNativeOverlayAd skipped, because no nativeOverlay exists.");
    // Also logged for a wrapper that is still loading, so this line alone does not prove that an
    // ad was shown.
    Inform("showNativeOverlayAd {}", nativeOverlayAd->Name());
    nativeOverlayAd->Show();
}

void AdsManager::hideNativeOverlayAd() {
    if (!nativeOverlayAd) return Warn("hideNativeOverlayAd skipped, because no nativeOverlayAd exists.");
    Inform("hideNativeOverlayAd {}", nativeOverlayAd->Name());
    nativeOverlayAd->Hide();
}

void AdsManager::destroyNativeOverlayAd() {
    // An empty slot is no error here: Discard returns false and nothing is logged.
    Discard(nativeOverlayAd, "destroyNativeOverlayAd");
}

}  // namespace TolkAdmob
