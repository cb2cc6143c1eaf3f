/*
 * Copies the settings asset once, when the instance is built, so an asset changed later has no
 * effect on it. The instance is obtained from the current Runtime, not from a static kept here.
 */
#include "services/analytics/event_analytics_manager.h"

#include "base/log.h"
#include "platform/scene/runtime.h"

namespace TolkAnalytics {

using Platform::Runtime;

EventAnalyticsManager::EventAnalyticsManager() {
    if (const auto* settings = Runtime::Current().resources.Find<EventAnalyticSettings>(SETTINGS_NAME)) {
        eventAnalyticSettings = *settings;
    }
    Base::LogInfo("EventAnalyticsManager CreateInstance");
}

EventAnalyticsManager& EventAnalyticsManager::Instance() {
    return Runtime::Current().Shared<EventAnalyticsManager>();
}

}  // namespace TolkAnalytics
