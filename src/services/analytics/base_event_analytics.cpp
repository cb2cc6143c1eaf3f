/*
 * Funnels every event through Send, which asks the switches of EventAnalyticsManager what to do
 * before it calls the current analytics provider. The LogEvent overloads and the ready-made events
 * differ only in the parameters they build and the line logged on failure. Nothing is queued: an
 * event that finds no provider installed is dropped.
 */
#include "services/analytics/base_event_analytics.h"

#include <cstdint>
#include <stdexcept>

#include "base/log.h"
#include "platform/scene/guard.h"
#include "platform/scene/runtime.h"
#include "services/analytics/event_analytics_manager.h"
#include "services/providers/providers.h"

namespace TolkAnalytics {
namespace {

bool IsMobile() {
    using enum Platform::DevicePlatform;
    const Platform::DevicePlatform platform = Platform::Runtime::Current().application.platform;
    return platform == Android || platform == IPhone;
}

void Echo(std::string_view eventName, const EventParameters& parameters) {
    std::string line = fmt::format("{}: LogEvent [{}]", BaseEventAnalytics::LOG_TAG, eventName);
    for (const auto& [name, value] : parameters) line += fmt::format(" [{}: {}]", name, value);
    Base::WriteLog(Base::LogLevel::Info, line);
}

void Send(std::string_view eventName, const EventParameters& parameters, std::string_view failureLine) {
    if (!EventAnalyticsManager::AnalyticsEnabled()) return;
    // The echo comes before the platform check, so a desktop run still shows its events in the log
    // when only mobile devices send them.
    if (EventAnalyticsManager::ShowLogEventOnConsole()) Echo(eventName, parameters);
    if (EventAnalyticsManager::TriggerOnMobileOnly() && !IsMobile()) return;

    try {
        if (const auto& provider = Services::Providers::Current().analytics)
            provider->LogEvent(eventName, parameters);
    } catch (...) {
        Base::WriteLog(Base::LogLevel::Error, failureLine);
        // Has to run inside the handler, where the exception is still the current one.
        Base::WriteLog(Base::LogLevel::Error, Platform::DescribeCurrentException());
    }
}

}  // namespace

void BaseEventAnalytics::LogEvent(std::string_view eventName) {
    Send(eventName, {}, "LogEvent error!");
}

void BaseEventAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                                  std::string_view paramValue) {
    LogEvent(eventName, {{std::string(paramName), std::string(paramValue)}});
}

void BaseEventAnalytics::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    Send(eventName, parameters, "EventAnalytics: LogEvent error!");
}

void BaseEventAnalytics::EventAppLaunch(int appLaunchCount) {
    // The ranges widen as the count grows, which keeps the number of distinct values small.
    const int step = appLaunchCount <= 100 ? 25 : appLaunchCount <= 200 ? 50 : 100;
    // A count of 100 still goes in steps of 25 and gives "100_125", 101 goes in steps of 50 and
    // gives "100_150", and 250 goes in steps of 100 and gives "200_300".
    LogEvent(EVENT_APP_LAUNCH, PARAM_APP_LAUNCH_COUNT, NumberRangeString(appLaunchCount, step));
}

void BaseEventAnalytics::EventIosAppTrackingConsentResult(bool isAllow) {
    LogEvent(EVENT_IOS_ATT, PARAM_IOS_ATT_CONSENT, isAllow ? "allowed" : "denied");
}

std::string BaseEventAnalytics::NumberRangeString(int number, int rangeStep) {
    if (rangeStep == 0) throw std::invalid_argument("a range step of 0");
    // Integer division drops the remainder, so 60 in steps of 25 starts at 2 * 25 = 50, and an
    // exact multiple such as 50 opens its own range. The 64 bits leave room for lower + rangeStep
    // near the largest int.
    const std::int64_t lower = std::int64_t{number} / rangeStep * rangeStep;
    return fmt::format("{0}_{1}", lower, lower + rangeStep);
}

}  // namespace TolkAnalytics
