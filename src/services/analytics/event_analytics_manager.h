// The analytics switches, read from their settings asset at the first event and kept for the run.
#pragma once

#include <string_view>

namespace TolkAnalytics {

struct EventAnalyticSettings {
    bool AnalyticsEnabled = true;
    bool ShowLogEventOnConsole = true;
    bool TriggerOnMobileOnly = false;  // Holds back the sending, not the echo to the log.
};

class EventAnalyticsManager {
public:
    static constexpr std::string_view SETTINGS_NAME = "EventAnalyticSettings";

    // Without the asset, the defaults hold.
    EventAnalyticsManager();

    static EventAnalyticsManager& Instance();

    static bool AnalyticsEnabled() { return Instance().eventAnalyticSettings.AnalyticsEnabled; }
    static bool ShowLogEventOnConsole() { return Instance().eventAnalyticSettings.ShowLogEventOnConsole; }
    static bool TriggerOnMobileOnly() { return Instance().eventAnalyticSettings.TriggerOnMobileOnly; }

private:
    EventAnalyticSettings eventAnalyticSettings;
};

}  // namespace TolkAnalytics
