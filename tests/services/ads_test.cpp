/*
 * Drives AdsManager against the scripted services and checks what it asked of them, what it logged
 * and how often close actions ran. Launch starts a fresh run with providers and settings,
 * StartService brings the ads up, and the tests then deliver answers, earn rewards and close ads
 * by hand. Time for the frequency cap comes from the member now, which moves only when a test
 * changes it. Pointers to the services and settings are renewed by Launch, so a script or setting
 * has to be changed after it.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "harness/runtime_test.h"
#include "scripted_services/scripted_services.h"
#include "services/ads/ads_manager.h"

namespace {

using namespace std::chrono_literals;
using namespace Platform;
using namespace TolkAdmob;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ScriptedServices;

class Ads : public Testing::RuntimeTest {
protected:
    // The clock is replaced before the first Launch. The lambda reads the member on each call, so
    // changing now is enough to move time.
    Ads() {
        options.application.now = [this] { return now; };
        Launch();
    }
    // Ends the run while now, closes and countClose still exist; the base class would end it only
    // after these members are gone.
    ~Ads() override { runtime.reset(); }

    // Leaves now and the data folder alone, so a stored show time carries over into the next run,
    // as the cap tests need.
    void Launch() {
        Restart();
        services = &ScriptedServices::Install();
        // Each unit lists its Android identifier, its iPhone identifier and the name by which the
        // tests ask for it.
        settings = &runtime->resources.Add(
            "AdSettings",
            AdSettings{.ShowDetailsLog = true,
                       .AdUnits = {{"a-banner", "i-banner", "banner"}, {"a-full", "i-full", "full"}},
                       .testDeviceIds = {"phone"}});
        log.Clear();
        closes = 0;
    }

    void StartService() {
        AdsManager::Initialize();
        services->DeliverAll();
    }

    // The interstitial is queued before the rewarded ad; tests that deliver by index count on this
    // order.
    void LoadBothFullScreenKinds() {
        AdsManager::LoadInterstitialAd("full");
        AdsManager::RequestRewardedAd("full");
    }

    // Whether an interstitial that is ready gets shown now.
    bool ShowsInterstitial() {
        // The ad is closed again at the end, so the next call starts with none showing. If the
        // show is refused, CloseAd does nothing and countClose has already run.
        AdsManager::LoadInterstitialAd("full");
        services->DeliverAll();
        AdsManager::ShowInterstitialAd(countClose);
        const bool shown = services->IsAdShowing();
        services->CloseAd();
        return shown;
    }

    static void LoadBanner() {
        AdsManager::LoadBannerAd("banner", BannerPosition::BOTTOM, BannerAdSize::BANNER);
    }
    Component& NewHost() const { return Root().AddChild().Add<Component>(); }

    static std::chrono::system_clock::time_point LocalTime(std::tm time) {
        // Minus one lets mktime work out daylight saving itself, so the local time comes out as
        // written in any time zone.
        time.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&time));
    }

    // 5 January 2024, 21:07:09: months count from 0 and years from 1900.
    std::chrono::system_clock::time_point now =
        LocalTime({.tm_sec = 9, .tm_min = 7, .tm_hour = 21, .tm_mday = 5, .tm_mon = 0, .tm_year = 124});
    ScriptedServices* services = nullptr;
    AdSettings* settings = nullptr;
    int closes = 0;
    const Action countClose = [this] { ++closes; };
};

TEST_F(Ads, TheServiceStartsOnceAndOnlyTheFirstPendingActionRuns) {
    std::string ran;
    AdsManager::Initialize([&] { ran += "first "; });
    AdsManager::Initialize([&] { ran += "second "; });
    LoadBanner();
    // The load came before the start had been answered, so it is refused with a warning. The loop
    // below then delivers the newest answer first, so the start has to finish in that order too.
    EXPECT_THAT(log.Warnings(),
                ElementsAre("TolkAdmob.AdsManager: LoadBannerAd skipped because CanShowAd False."));

    while (services->Pending() > 0) services->Deliver(services->Pending() - 1);
    // The service is up by now, so this action runs within the call, with nothing left to deliver.
    AdsManager::Initialize([&] { ran += "third"; });
    EXPECT_EQ(ran, "first third");
    EXPECT_EQ(services->starts, 1);
    // hasConsent is true by default, so no form is needed.
    EXPECT_EQ(services->formsShown, 0);
    EXPECT_EQ(services->configuration.maxContentRating, Services::ContentRating::General);
    EXPECT_THAT(services->consentRequest.testDeviceIds, ElementsAre("phone"));
}

TEST_F(Ads, TroubleAtStartUpNeverBlocksTheGameAndTheNextStartTriesAgain) {
    struct Case {
        ScriptedServices::Script script;
        int forms;
        std::vector<std::string> errors;
    };
    // Each case gives a script, the number of forms it leads to and the exact errors. Declining is
    // no error, an update that fails stops before the form, and in the last case the form is
    // accepted but the start itself fails.
    for (const Case& trouble : {
             Case{{.formIsAccepted = false}, 1, {}},
             Case{{.consentUpdateError = "offline"}, 0, {"Failed to gather consent with error: offline"}},
             Case{{.consentFormError = "no form"}, 1, {"Failed to gather consent with error: no form"}},
             Case{
                 {.startFails = true}, 1, {"TolkAdmob.AdsManager: Google Mobile Ads initialization failed."}},
         }) {
        Launch();
        services->hasConsent = false;
        services->script = trouble.script;
        StartService();
        EXPECT_EQ(services->formsShown, trouble.forms);
        EXPECT_EQ(log.Errors(), trouble.errors);
        EXPECT_FALSE(AdsManager::CanShowAd());
        // With no ad to show, the close action has to run within the call, or a game waiting for
        // it would hang.
        AdsManager::ShowInterstitialAd(countClose);
        EXPECT_EQ(closes, 1);

        // The default script accepts the form, so a second start in the same run has to succeed.
        services->script = {};
        StartService();
        EXPECT_TRUE(AdsManager::CanShowAd());
    }
}

TEST_F(Ads, BadSettingsAreOneErrorAndAdsAreOff) {
    // The three ways to spoil the settings are a resource of another type, a unit created without
    // a name, and a second unit named "full". The lambdas use the fixture's members when called,
    // after Launch has renewed them.
    for (const Action& spoil : std::vector<Action>{
             [&] { runtime->resources.Add("AdSettings", "something else"); },
             [&] { settings->AdUnits.push_back(AdUnit::Create("a", "i")); },
             [&] { settings->AdUnits.emplace_back("a", "i", "full"); },
         }) {
        Launch();
        spoil();
        StartService();
        // The second start must not repeat the error, as the single element expected below shows.
        StartService();
        EXPECT_FALSE(ShowsInterstitial());
        EXPECT_EQ(closes, 1);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Ads are off, because")));
    }
}

TEST_F(Ads, EachPlatformAsksForItsOwnIdentifier) {
    for (const auto& [platform, id] : {std::pair{DevicePlatform::Android, "a-full"},
                                       {DevicePlatform::IPhone, "i-full"},
                                       {DevicePlatform::Linux, "unused"}}) {
        options.application.platform = platform;
        Launch();
        StartService();
        LoadBothFullScreenKinds();
        // The identifier appears twice, once for the interstitial and once for the rewarded ad.
        EXPECT_THAT(services->requestedUnits, ElementsAre(id, id));
    }
}

TEST_F(Ads, ACloseActionRunsExactlyOnceOnEveryPath) {
    struct Path {
        const char* name;
        bool enabled = true, requested = true, loaded = true;
        ScriptedServices::Script script;
        // True when the close action runs inside the show call. Otherwise it waits for the failure
        // to be delivered or for the ad to be closed.
        bool isRefusedAtOnce = true;
    };
    const std::vector<Action> shows{[&] { AdsManager::ShowInterstitialAd(countClose); },
                                    [&] { AdsManager::ShowInterstitialAdNoFrequencyCapping(countClose); },
                                    [&] { AdsManager::ShowRewardedAd(nullptr, countClose); }};
    // Six paths with three ways to show make eighteen runs, each from its own Launch.
    for (const Path& path : {
             Path{.name = "shown", .isRefusedAtOnce = false},
             Path{.name = "failed to show", .script = {.showsFail = true}, .isRefusedAtOnce = false},
             Path{.name = "gated", .enabled = false},
             Path{.name = "never requested", .requested = false},
             Path{.name = "still loading", .loaded = false},
             Path{.name = "failed to load", .script = {.loadsFail = true}},
         }) {
        for (const Action& show : shows) {
            SCOPED_TRACE(path.name);
            // The time of the last show survives Launch, so without this step the one-minute cap
            // would refuse later interstitials and change their path.
            now += 1h;
            Launch();
            settings->AdEnabled = path.enabled;
            services->script = path.script;
            StartService();
            if (path.requested) LoadBothFullScreenKinds();
            if (path.loaded) services->DeliverAll();

            show();
            EXPECT_EQ(closes, path.isRefusedAtOnce ? 1 : 0);
            // Delivers a failed show, or the load that was still pending. Neither this nor the
            // close after it may run an action a second time.
            services->DeliverAll();
            services->CloseAd();
            EXPECT_EQ(closes, 1);

            // Nothing of that show is left to run with the next.
            AdsManager::ShowInterstitialAdNoFrequencyCapping(nullptr);
            services->CloseAd();
            AdsManager::ShowRewardedAd(nullptr, nullptr);
            services->CloseAd();
            EXPECT_EQ(closes, 1);
        }
    }
}

TEST_F(Ads, TheCapCountsFromTheCloseAndHoldsAcrossARestart) {
    StartService();
    EXPECT_TRUE(ShowsInterstitial());
    // Read back from the file, so the time is known to be on disk and not just in memory. It is
    // the local time of now.
    EXPECT_EQ(
        Preferences(Base::Folder(dataFolder.Path()), "preferences.json").GetString("recent_ins_ad_time"),
        "20240105_21:07:09");

    // 40 seconds are 0.67 minutes, under the limit of 1.
    now += 40s;
    Launch();
    StartService();
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(log.Count("frequency capping limit, since last show 0.67m < 1m threshold."), 1);

    // Now exactly 60 seconds have passed, and a full minute is no longer under the limit.
    now += 20s;
    EXPECT_TRUE(ShowsInterstitial());
    // The stored time now lies a day ahead, so the time elapsed is negative and the cap still
    // holds.
    now -= 24h;
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_EQ(log.Count("with reason: interstitialAd already exists."), 0);
    AdsManager::LoadInterstitialAd("full");
    EXPECT_EQ(log.Count("with reason: interstitialAd already exists."), 1);

    // That is 15 seconds after the last show, which a one-minute cap would refuse; the debug flag
    // lets it through.
    now += 24h + 15s;
    runtime->application.isDebugBuild = true;
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(Ads, AStoredTimeThatDoesNotParseCountsAsMissing) {
    // Nothing is stored yet, so this is the value for a missing time. now stands still, which is
    // why the doubles can be compared exactly.
    const double sinceTheDefault = AdsManager::latestInsAdDurationMins();
    // Besides plain nonsense these are near misses: no seconds, a trailing space, 30 February,
    // hour 24, a negative hour and a date one digit short.
    for (const char* text : {"soon", "20240105_21:07", "20240105_21:07:09 ", "20240230_10:00:00",
                             "20240105_24:00:00", "20240105_-1:00:00", "2024015_21:07:09"}) {
        runtime->preferences.SetString("recent_ins_ad_time", text);
        EXPECT_EQ(AdsManager::latestInsAdDurationMins(), sinceTheDefault) << text;
    }
}

TEST_F(Ads, LateLoadsAreDroppedAndTheirAdsReleased) {
    StartService();
    LoadBothFullScreenKinds();
    LoadBothFullScreenKinds();
    AdsManager::RequestNativeOverlayAd("full", Services::AdPosition::Top);
    AdsManager::DestroyNativeOverlayAd();
    LoadBanner();
    AdsManager::DestroyBannerAd();

    // The queue holds interstitial, rewarded, the same pair again, overlay and banner. Each
    // delivery shifts it, so index 0 twice answers the first pair, which the second pair has
    // already replaced.
    services->Deliver(0);
    services->Deliver(0);
    EXPECT_FALSE(AdsManager::IsInterstitialAdReady() || AdsManager::IsRewardedAdReady());
    services->DeliverAll();
    EXPECT_TRUE(AdsManager::IsInterstitialAdReady() && AdsManager::IsRewardedAdReady());
    // Just the second pair is left: the overlay was released on arrival and the banner was
    // destroyed before its answer.
    EXPECT_EQ(services->liveAds, 2);

    // A request for an unknown unit still gives up the rewarded ad that was ready.
    AdsManager::RequestRewardedAd("no such unit");
    EXPECT_EQ(services->liveAds, 1);
}

TEST_F(Ads, CallbacksMayReplaceTheAdThatIsCallingThem) {
    StartService();
    LoadBothFullScreenKinds();
    services->DeliverAll();

    // The time of the show has to be stored before the close action runs. The load inside then
    // replaces the ad whose event is still being raised.
    AdsManager::ShowInterstitialAd([&] {
        EXPECT_LT(AdsManager::latestInsAdDurationMins(), 1);
        AdsManager::LoadInterstitialAd("full");
        ++closes;
    });
    services->CloseAd();
    EXPECT_EQ(closes, 1);

    std::string earned;
    const auto onReward = [&](const Services::Reward& reward) {
        // This releases the ad that is paying out. The reward is read afterwards on purpose: it
        // has to outlive the ad.
        AdsManager::RequestRewardedAd("full");
        earned += reward.type;
    };
    AdsManager::ShowRewardedAd(onReward, nullptr);
    AdsManager::ShowRewardedAd(nullptr, countClose);  // Refused, and takes nothing from the show under way.
    services->EarnReward();
    EXPECT_EQ(earned, "coins");
    EXPECT_EQ(closes, 2);
    // Both ads were replaced, and the new loads are still waiting in the queue.
    EXPECT_EQ(services->liveAds, 0);
}

TEST_F(Ads, ThereIsOneBannerAndOneDelayedShow) {
    StartService();
    LoadBanner();
    LoadBanner();
    services->DeliverAll();
    EXPECT_EQ(services->liveAds, 1);

    // Hiding cancels the show that was due after half a second, so a full second later there is
    // still no banner.
    AdsManager::ShowBannerAdDelay(NewHost(), 0.5f);
    AdsManager::HideBannerAd();
    Run(1);
    EXPECT_EQ(services->visibleBanners, 0);

    AdsManager::ShowBannerAdDelay(NewHost(), 0.5f);
    Run(0.4f);
    // Starts the delay over. At 0.8 seconds the first call would have shown the banner already;
    // the second is due at 0.4 + 0.5 = 0.9.
    AdsManager::ShowBannerAdDelay(NewHost(), 0.5f);
    Run(0.4f);
    EXPECT_EQ(services->visibleBanners, 0);
    Run(0.1f);
    EXPECT_EQ(services->visibleBanners, 1);
}

TEST_F(Ads, ADelayAfterLoadingCountsFromTheLoadAndEndsWithItsHost) {
    enum class Host { Stays, GoesBeforeTheLoad, GoesDuringTheDelay };
    StartService();
    for (const Host fate : {Host::GoesBeforeTheLoad, Host::GoesDuringTheDelay, Host::Stays}) {
        Component& host = NewHost();
        AdsManager::LoadBannerAdShowDelay("banner", &host, 1, BannerPosition::TOP, BannerAdSize::BANNER);
        if (fate == Host::GoesBeforeTheLoad) host.Object().Destroy();
        // Longer than the delay of one second, so a delay counted from the request would be over
        // before the load is answered.
        Run(2);
        services->DeliverAll();
        if (fate == Host::GoesDuringTheDelay) host.Object().Destroy();
        Run(0.9f);
        EXPECT_FALSE(AdsManager::IsBannerAdVisible());
        Run(0.1f);
        EXPECT_EQ(AdsManager::IsBannerAdVisible(), fate == Host::Stays);
        AdsManager::DestroyBannerAd();
    }
}

TEST_F(Ads, TheOverlayActsOnlyOnceLoaded) {
    StartService();
    AdsManager::RequestNativeOverlayAd("full", Services::AdPosition::Top);
    // Asked for before the load was answered, so it leaves no trace in overlayCalls, not even
    // later.
    AdsManager::ShowNativeOverlayAd();
    AdsManager::RequestNativeOverlayAd("full", Services::AdPosition::Top);
    services->DeliverAll();
    AdsManager::RenderNativeOverlayAd();
    AdsManager::HideNativeOverlayAd();
    AdsManager::ShowNativeOverlayAd();
    EXPECT_THAT(services->overlayCalls, ElementsAre("render small", "hide", "show"));
    EXPECT_EQ(services->liveAds, 1);
}

TEST_F(Ads, NoCloseActionIsLostOrRepeatedOnABadNetwork) {
    // The fixed seed makes the same calls draw the same numbers, so a failure can be repeated.
    Base::Random random(7);
    int asked = 0;
    // asked goes up before each show because a refused one runs its close action within the call,
    // and closes may never be ahead. Starting is among the requests since a start can fail and has
    // to be tried again.
    const std::vector<Action> requests{[] { AdsManager::Initialize(); },
                                       [&] { LoadBothFullScreenKinds(); },
                                       [&] { ++asked, AdsManager::ShowInterstitialAd(countClose); },
                                       [&] { ++asked, AdsManager::ShowRewardedAd(nullptr, countClose); },
                                       LoadBanner,
                                       AdsManager::DestroyBannerAd};
    // At one second a frame this is about five and a half hours, enough to pass the cap many
    // times.
    for (int frame = 0; frame < 20'000; ++frame) {
        now += 1s;
        services->Meddle(random);
        // A caller that waits for its close action asks for nothing else meanwhile.
        if (closes == asked && random.Chance(0.05f)) random.Pick(requests)();
        ASSERT_LE(closes, asked);
        // At most one interstitial, one rewarded ad and one banner; no overlay is requested here.
        ASSERT_LE(services->liveAds, 3);
    }
    // A show may still be under way, either failing in the queue or open on screen. Settling both
    // leaves no excuse for a missing close action.
    services->DeliverAll();
    services->CloseAd();
    EXPECT_EQ(closes, asked);
    // Without this the test would also pass if nearly every show were refused.
    EXPECT_GT(services->adsShown, 20);
}

}  // namespace
