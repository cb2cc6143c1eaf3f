/*
 * Makes analytics and crash reporting calls against scripted services, then compares what was
 * logged and what was sent with fixed expectations. Each test installs the scripted services
 * before its first reporting call, and some change through the script how those services behave.
 * Events and log lines pile up within a test, so a loop has to start afresh, look at the last
 * event or check the total at its end.
 */
#include <gmock/gmock.h>

#include "harness/runtime_test.h"
#include "scripted_services/scripted_services.h"
#include "services/analytics/base_event_analytics.h"
#include "services/analytics/event_analytics_manager.h"
#include "services/crash/crashlytics_manager.h"

namespace {

using namespace testing;
using namespace TolkAnalytics;
using Platform::DevicePlatform;
using Testing::ScriptedServices;
using Reports = Testing::RuntimeTest;

TEST_F(Reports, TheSwitchesDecideWhatIsEchoedAndWhatIsSent) {
    struct Case {
        EventAnalyticSettings settings;
        DevicePlatform platform;
        int echoed, sent;
    };
    const EventParameters parameters{{"opponent", "Human"}, {"move_number", "42"}};
    for (const Case& c : {Case{{}, DevicePlatform::Linux, 1, 1},
                          Case{{.AnalyticsEnabled = false}, DevicePlatform::Android, 0, 0},
                          Case{{.ShowLogEventOnConsole = false}, DevicePlatform::Linux, 0, 1},
                          Case{{.TriggerOnMobileOnly = true}, DevicePlatform::Linux, 1, 0},
                          Case{{.TriggerOnMobileOnly = true}, DevicePlatform::IPhone, 1, 1}}) {
        options.application.platform = c.platform;
        // The platform goes into the options before the restart. Clearing the log afterwards drops
        // the previous case's echo, which would otherwise be counted again.
        Restart();
        log.Clear();
        const ScriptedServices& services = ScriptedServices::Install();
        runtime->resources.Add("EventAnalyticSettings", c.settings);

        BaseEventAnalytics::LogEvent("win", parameters);
        EXPECT_EQ(log.Count("EventAnalytics: LogEvent [win] [opponent: Human] [move_number: 42]"), c.echoed);
        // The number sent is a number of copies: 0 expects an empty list, so an event sent against
        // the switches fails here too.
        EXPECT_EQ(services.events, std::vector(c.sent, ScriptedServices::LoggedEvent{"win", parameters}));
    }
}

TEST_F(Reports, AProviderThatThrowsNeverReachesTheCaller) {
    ScriptedServices::Install().script.analyticsThrows = true;
    BaseEventAnalytics::LogEvent("bare");
    BaseEventAnalytics::EventIosAppTrackingDenied();
    // Each of the two calls leaves a headline and then the reason, in the order of the calls.
    EXPECT_THAT(log.Errors(), ElementsAre("LogEvent error!", "analytics are down",
                                          "EventAnalytics: LogEvent error!", "analytics are down"));
}

TEST_F(Reports, LaunchCountsFallIntoWideningRanges) {
    const ScriptedServices& services = ScriptedServices::Install();
    // The steps are 25 wide up to 100, 50 wide for 101 to 200 and 100 wide for the larger counts
    // here. -30 belongs to "-25_0" because truncating division gives -30 / 25 = -1. The last upper
    // bound exceeds the largest 32-bit int, so it cannot be computed in that type.
    for (const auto& [count, range] : {std::pair{-30, "-25_0"},
                                       {24, "0_25"},
                                       {25, "25_50"},
                                       {100, "100_125"},
                                       {101, "100_150"},
                                       {200, "200_250"},
                                       {201, "200_300"},
                                       {2147483647, "2147483600_2147483700"}}) {
        BaseEventAnalytics::EventAppLaunch(count);
        EXPECT_THAT(services.events.back().parameters, ElementsAre(Pair("launch_count", range)));
    }
}

TEST_F(Reports, OnlyAFailedDependencyCheckIsAnError) {
    ScriptedServices& services = ScriptedServices::Install();
    for (const Services::Error& status : {Services::Error(), Services::Error("UnavailableOther")}) {
        services.script.crashDependencies = status;
        TolkCrashlytics::CrashlyticsManager::Initialize();
        services.DeliverAll();
    }
    // Both passes share one log, so a single entry shows that the successful check added no error.
    EXPECT_THAT(log.Errors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));
}

}  // namespace
