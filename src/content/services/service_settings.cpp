/*
 * Reads the ads and analytics settings from JSON files in the asset folder's data directory and
 * adds them to the runtime's resources under the names that their managers define. The two treat
 * failure differently: an AssetError over the ads file is logged and leaves ads off, while one
 * over the analytics file goes on to the caller.
 */
#include "content/services/service_settings.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/scene/runtime.h"
#include "platform/storage/assets.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_analytics_manager.h"

namespace Content {

using namespace TolkAdmob;
using namespace TolkAnalytics;
using nlohmann::json;

namespace {

// `at` throws on a missing key, so each setting must be in the file; a cap of 0 minutes is
// accepted.
AdSettings ParseAdSettings(const json& file) {
    AdSettings settings{.AdEnabled = file.at("AdEnabled"),
                        .insAdCappingMins = file.at("insAdCappingMins"),
                        .ShowDetailsLog = file.at("ShowDetailsLog"),
                        .testDeviceIds = file.at("testDeviceIds")};
    if (settings.insAdCappingMins < 0) throw std::invalid_argument("insAdCappingMins is negative");
    for (const json& unit : file.at("AdUnits")) {
        settings.AdUnits.emplace_back(unit.at("AndroidAdUnitId"), unit.at("IosAdUnitId"), unit.at("Name"));
    }
    return settings;
}

AdSettings ReadAdSettings(const std::filesystem::path& path) {
    AdSettings settings{.AdEnabled = false};
    try {
        // Assigned only once the whole file has parsed, so a fault in the last ad unit still
        // leaves AdEnabled false.
        Platform::ReadJsonAsset(path, [&](const json& file) { settings = ParseAdSettings(file); });
    } catch (const Platform::AssetError& error) {
        Base::LogError("Ads are off, because their settings cannot be used. {}", error.what());
    }
    return settings;
}

EventAnalyticSettings ReadAnalyticsSettings(const std::filesystem::path& path) {
    EventAnalyticSettings settings;
    Platform::ReadJsonAsset(path, [&](const json& file) {
        settings = {.AnalyticsEnabled = file.at("AnalyticsEnabled"),
                    .ShowLogEventOnConsole = file.at("ShowLogEventOnConsole"),
                    .TriggerOnMobileOnly = file.at("TriggerOnMobileOnly")};
    });
    return settings;
}

}  // namespace

void RegisterServiceSettings(Platform::Runtime& runtime) {
    const std::filesystem::path folder = runtime.application.assetFolder / "data";
    runtime.resources.Add(std::string(AdsManager::DefaultAppAdSettingsDir),
                          ReadAdSettings(folder / "ad_settings.json"));
    runtime.resources.Add(std::string(EventAnalyticsManager::SETTINGS_NAME),
                          ReadAnalyticsSettings(folder / "analytics_settings.json"));
}

}  // namespace Content
