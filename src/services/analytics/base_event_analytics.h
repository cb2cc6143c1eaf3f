// The one path by which events reach the analytics service. Its failures never reach the caller.
#pragma once

#include <string>
#include <string_view>

#include "services/providers/analytics_provider.h"

namespace TolkAnalytics {

using Services::EventParameters;

struct BaseEventAnalytics {
    static constexpr std::string_view LOG_TAG = "EventAnalytics";
    static constexpr std::string_view EVENT_APP_LAUNCH = "app_launch";
    static constexpr std::string_view EVENT_IOS_ATT = "ios_app_tracking";
    static constexpr std::string_view PARAM_APP_LAUNCH_COUNT = "launch_count";
    static constexpr std::string_view PARAM_IOS_ATT_CONSENT = "consent";

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
    static void LogEvent(std::string_view eventName, const EventParameters& parameters);

    static void EventAppLaunch(int appLaunchCount);
    static void EventIosAppTrackingConsentResult(bool isAllow);
    static void EventIosAppTrackingAllowed() { EventIosAppTrackingConsentResult(true); }
    static void EventIosAppTrackingDenied() { EventIosAppTrackingConsentResult(false); }

    // 30 in steps of 25 is "25_50". Throws std::invalid_argument for a step of 0.
    static std::string NumberRangeString(int number, int rangeStep);
};

}  // namespace TolkAnalytics
