// Components that let a scene's events send analytics events without code.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "services/analytics/base_event_analytics.h"

namespace TolkAnalytics {

// Gives scene objects methods that pass straight on to BaseEventAnalytics, which does the checks
// and the sending. The first component covers fixed events. The other two take the event name, and
// the parameter name, from public fields read at each call, so a changed field counts from the
// next call on.
class EventAnalyticsInvoker : public Platform::Component {
public:
    void LogEventAppLaunch(int launchCount) { BaseEventAnalytics::EventAppLaunch(launchCount); }
    void LogEventIosAppTrackingAllowed() { BaseEventAnalytics::EventIosAppTrackingAllowed(); }
    void LogEventIosAppTrackingDenied() { BaseEventAnalytics::EventIosAppTrackingDenied(); }
};

class FirebaseEventBehavior : public Platform::Component {
public:
    std::string EventName;

    void LogEvent() { BaseEventAnalytics::LogEvent(EventName); }
};

class FirebaseEventWithParamBehavior : public Platform::Component {
public:
    std::string EventName;
    std::string ParamName;

    void LogEventWithParam(std::string_view paramValue) {
        BaseEventAnalytics::LogEvent(EventName, ParamName, paramValue);
    }
};

}  // namespace TolkAnalytics
