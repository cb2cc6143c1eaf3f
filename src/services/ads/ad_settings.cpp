/*
 * Builds ad units and chooses between normal and debug waiting times, asking the runtime at each
 * call.
 */
#include "services/ads/ad_settings.h"

#include "platform/scene/runtime.h"

namespace TolkAdmob {
namespace {

bool IsDebugBuild() {
    return Platform::Runtime::Current().application.isDebugBuild;
}

}  // namespace

AdUnit::AdUnit(std::string androidAdUnitId, std::string iosAdUnitId, std::string name)
    : Name(std::move(name)),
      AndroidAdUnitId(std::move(androidAdUnitId)),
      IosAdUnitId(std::move(iosAdUnitId)) {}

// BuildAdUnitsDic throws for such a nameless unit, so it cannot go into AdSettings::AdUnits.
AdUnit AdUnit::Create(std::string androidId, std::string iosId) {
    return {std::move(androidId), std::move(iosId), {}};
}

float AdSettings::BannerAdDelayShowSecsDefault() {
    return IsDebugBuild() ? bannerAdDelayShowSecsDebug : bannerAdDelayShowSecsDefault;
}

float AdSettings::InsAdCappingMins() const {
    // A debug build ignores the asset's own value and uses 0.25 minutes, which is 15 seconds.
    return IsDebugBuild() ? insAdCappingMinsDebug : insAdCappingMins;
}

}  // namespace TolkAdmob
