/*
 * Runs the ad, analytics and crash managers on the local providers, which put cards into the scene
 * and write journals into the data folder. Launch restarts the run, installs the providers, adds
 * the settings and initializes the ads, in that order. Tests then let time pass with Run, look for
 * cards by name and read the journals back. The data folder outlives a Launch, which is how a
 * stored consent answer reaches the next run.
 */
#include "services/local/local_providers.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "base/files.h"
#include "harness/runtime_test.h"
#include "platform/scene/guard.h"
#include "services/ads/ads_consent_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/base_event_analytics.h"
#include "services/crash/crashlytics_manager.h"
#include "services/local/local_reports.h"

namespace {

using namespace Platform;
using namespace Services::Local;
using namespace TolkAdmob;
using namespace testing;
using TolkAnalytics::BaseEventAnalytics;

// How long a launch stays free of the consent form.
constexpr float QUIET_SECONDS = 2;

class OnDevice : public Testing::RuntimeTest {
protected:
    OnDevice() { Launch(); }

    void Launch() {
        Restart();
        // Makes a builder that does nothing but name its card, so IsUp can find it. The kinds of
        // card pass different further arguments, which the pack swallows.
        const auto named = [](const char* name) {
            return [name](SceneObject& card, auto&&...) { card.name = name; };
        };
        InstallProviders({named("banner"), named("overlay"), named("ad"), named("form")}, QUIET_SECONDS);
        runtime->resources.Add("AdSettings", AdSettings{.AdUnits = {{"a", "i", "unit"}}});
        AdsManager::Initialize();
    }

    // Goes on with game time frozen, which must not matter to any card.
    void AnswerTheForm(void (ConsentForm::*answer)() = &ConsentForm::Accept) {
        // Stays at zero until the next Launch, so whatever a test does after this call also runs
        // with game time frozen.
        runtime->clock.timeScale = 0;
        // Waits for the form to come up, so the lookup below has one to find. A failed assertion
        // leaves just this helper, not the test.
        ASSERT_TRUE(RunUntil([&] { return IsUp("form"); }));
        (Root().FindInChildren<ConsentForm>()->*answer)();
        Run(1);
    }

    bool IsUp(std::string_view card) const { return Root().FindNamed(card) != nullptr; }
    std::string Read(std::string_view file) const { return Base::ReadFile(dataFolder.Path() / file); }
};

TEST_F(OnDevice, ConsentIsAskedOnceAfterTheIntroAndEitherAnswerAllowsAds) {
    for (const auto answer : {&ConsentForm::Decline, &ConsentForm::Accept}) {
        // Launch has already asked for a start; a second request must not lead to a second form.
        AdsManager::Initialize();
        Run(QUIET_SECONDS - 0.1f);
        EXPECT_FALSE(IsUp("form") || AdsManager::CanShowAd());
        AnswerTheForm(answer);
        EXPECT_FALSE(IsUp("form"));
        EXPECT_TRUE(AdsManager::CanShowAd());

        // The answer was stored, so the next run allows ads without asking, even after the quiet
        // time has passed.
        Launch();
        Run(QUIET_SECONDS + 1);
        EXPECT_FALSE(IsUp("form"));
        EXPECT_TRUE(AdsManager::CanShowAd());

        AdsConsentManager::OpenPrivacyOptions();
        AnswerTheForm(answer);
        // Forgets the answer, so the next turn of the loop is asked again from the start.
        AdsConsentManager::ResetConsentInformation();
        Launch();
    }
    // One for each answer; the log is kept across launches.
    EXPECT_EQ(log.Count("Privacy form opened successfully."), 2);
}

TEST_F(OnDevice, ARewardTakesThreeSecondsOfWatching) {
    AnswerTheForm();
    // Just under and just over the three seconds. The form was answered before, so game time is
    // frozen and the watching has to be measured without it.
    for (const float watched : {2.9f, 3.1f}) {
        AdsManager::RequestRewardedAd("unit");
        // Even a local ad is not ready within the request; it takes a moment of running.
        EXPECT_FALSE(AdsManager::IsRewardedAdReady());
        Run(0.1f);

        int rewards = 0, closes = 0;
        AdsManager::ShowRewardedAd([&](const Services::Reward&) { ++rewards; }, [&] { ++closes; });
        EXPECT_FALSE(AdsManager::IsRewardedAdReady());
        Run(watched);
        Root().FindInChildren<FullScreenCard>()->Close();
        Run(1);
        EXPECT_EQ(rewards, watched > 3 ? 1 : 0);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(IsUp("ad"));
    }
}

TEST_F(OnDevice, CardsFollowTheirAds) {
    AnswerTheForm();
    AdsManager::LoadBannerAd("unit", BannerPosition::BOTTOM, BannerAdSize::BANNER);
    AdsManager::RequestNativeOverlayAd("unit", Services::AdPosition::Center);
    AdsManager::LoadInterstitialAd("unit");
    Run(0.1f);
    // Loading alone puts nothing on the screen.
    EXPECT_FALSE(IsUp("banner") || IsUp("overlay") || IsUp("ad"));

    AdsManager::ShowBannerAd();
    AdsManager::RenderNativeOverlayAd();
    AdsManager::ShowInterstitialAd(nullptr);
    // The cards have to outlast a change of scene, and none may close by itself in the ten seconds
    // that follow.
    runtime->scene.Unload();
    Run(10);
    EXPECT_TRUE(IsUp("banner") && IsUp("overlay") && IsUp("ad"));

    AdsManager::DestroyBannerAd();
    AdsManager::DestroyNativeOverlayAd();
    AdsManager::DestroyInterstitialAd();
    // Destroyed objects get one frame to go. The root must then be empty, so nothing is left
    // behind beside the cards.
    Step();
    EXPECT_THAT(Root().Children(), IsEmpty());
}

TEST_F(OnDevice, EventsAreJsonLinesInABoundedFile) {
    // Quotes and the newline must be escaped, so an event stays on one line, and the byte that is
    // not valid UTF-8 becomes the replacement character. "z" comes before "a" as passed, not
    // sorted.
    BaseEventAnalytics::LogEvent("win", {{"z", "a \"b\"\n"}, {"a", "\xff"}});
    EXPECT_THAT(Read("analytics.jsonl"), EndsWith(R"("event":"win","parameters":{"z":"a \"b\"\n","a":"�"}})"
                                                  "\n"));

    // The padding alone comes to 700,000 bytes. The newest event has to be in the current file,
    // and neither that nor the older one may exceed the limit.
    for (int i = 0; i < 700; ++i)
        BaseEventAnalytics::LogEvent(std::to_string(i), "pad", std::string(1000, 'x'));
    EXPECT_THAT(Read("analytics.jsonl"),
                AllOf(HasSubstr("\"699\""), SizeIs(Le(LocalAnalytics::LIMIT_BYTES))));
    EXPECT_THAT(Read("analytics.jsonl.old"), SizeIs(Le(LocalAnalytics::LIMIT_BYTES)));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(OnDevice, AnExceptionThatReachesThePlatformIsReportedOnce) {
    auto& tester = Root().AddChild().Add<TolkCrashlytics::CrashTester>();
    // The same exception three times: the harness sees each one, the journal keeps a single line.
    for (int i = 0; i < 3; ++i) tester.DelayedCall(0.1f, [&] { tester.ForceCrash(); });
    Run(0.2f);
    EXPECT_THAT(std::exchange(exceptions, {}), SizeIs(3));
    EXPECT_THAT(Read("crashes.jsonl"), HasSubstr(R"("exception":"Crashlytics - CrashTest exception.")"));
    EXPECT_EQ(std::ranges::count(Read("crashes.jsonl"), '\n'), 1);
}

TEST_F(OnDevice, ALinkOrAFifoInPlaceOfAJournalIsSetAsideWithAWarning) {
    const auto theirs = dataFolder.Path() / "theirs";
    Base::WriteFileAtomically(theirs, "theirs\n");
    // This throws if the name is taken, and mkfifo below fails likewise, so both rely on the
    // launch not having created the journals yet.
    std::filesystem::create_symlink(theirs, dataFolder.Path() / "analytics.jsonl");
    ASSERT_EQ(::mkfifo((dataFolder.Path() / "crashes.jsonl").c_str(), 0644), 0);
    BaseEventAnalytics::LogEvent("kept");
    TolkCrashlytics::CrashlyticsManager::Initialize();

    // Writing through the link would have changed this file. Opening a FIFO for writing can also
    // block until someone reads it, so neither may be used as a journal.
    EXPECT_EQ(Base::ReadFile(theirs), "theirs\n");
    EXPECT_THAT(Read("analytics.jsonl"), HasSubstr(R"("event":"kept")"));
    EXPECT_TRUE(std::filesystem::is_symlink(dataFolder.Path() / "analytics.jsonl.damaged"));
    EXPECT_TRUE(std::filesystem::is_fifo(dataFolder.Path() / "crashes.jsonl.damaged"));
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("analytics.jsonl was a link, not a regular file"),
                                            HasSubstr("crashes.jsonl was a FIFO, not a regular file")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// Another program holds a journal's lock, twice: each spell is said once, costs the lines written meanwhile
// and nothing else, and ends with the first line that the journal takes again.
TEST_F(OnDevice, AJournalWhoseLockAnotherProgramHoldsSaysSoOnceForEachSpell) {
    // Each journal comes with a way to write one line to it. The crash journal gets its line from
    // an exception thrown under Guarded.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> journals{
        {"analytics.jsonl", [](const std::string& text) { BaseEventAnalytics::LogEvent(text); }},
        {"crashes.jsonl", [](const std::string& text) { Guarded([&] { throw std::runtime_error(text); }); }},
    };
    // Numbers every text, since an exception that repeats is reported only once. Analytics uses 1
    // to 8: three refused and one taken in each spell.
    int written = 0;
    for (const auto& [name, write] : journals) {
        const std::filesystem::path path = dataFolder.Path() / name;
        for (int spell = 1; spell <= 2; ++spell) {
            {
                // A lock on another open of the file is another holder's, in this process as in any other.
                const Base::File holder(path, O_RDONLY | O_CREAT);
                ASSERT_TRUE(holder.TryLock());
                for (int i = 0; i < 3; ++i) write(fmt::format("refused {}", ++written));
            }
            // Nothing refused was written: 0 lines in the first spell, 1 in the second, left by
            // the line taken before. After the next write there are 1 and 2, so refused lines are
            // not made up for later.
            EXPECT_EQ(std::ranges::count(Read(name), '\n'), spell - 1) << name;
            const std::string taken = fmt::format("taken {}", ++written);
            write(taken);
            EXPECT_THAT(Read(name), HasSubstr('"' + taken + '"')) << name;
            EXPECT_EQ(std::ranges::count(Read(name), '\n'), spell) << name;
        }
        EXPECT_EQ(log.Count(fmt::format("the lines of {} are not kept while another program holds its lock",
                                        path.string())),
                  2)
            << name;
        // The shorter text would also match a message in other words, so there is none besides the
        // two above.
        EXPECT_EQ(log.Count("another program holds"), 2) << name;
        EXPECT_EQ(log.Count("LogEvent error!") + log.Count("could not be reported"), 0) << name;
        log.Clear();
        exceptions.clear();
    }
}

TEST_F(OnDevice, FilesThatCannotBeWrittenAreOnlyErrorsInTheLog) {
    // No folder can be created below a regular file, whatever rights the user running the test
    // has.
    Base::WriteFileAtomically(dataFolder.Path() / "a-file", "");
    options.application.dataFolder = Base::Folder(dataFolder.Path() / "a-file" / "data");
    Launch();
    BaseEventAnalytics::LogEvent("lost");
    TolkCrashlytics::CrashlyticsManager::Initialize();
    // The errors come in the order of the calls: two for the event, then one for the crash
    // service. Neither call lets an exception out.
    EXPECT_THAT(log.Errors(), ElementsAre("LogEvent error!", HasSubstr("analytics.jsonl"),
                                          EndsWith("UnavailablePermission")));
}

}  // namespace
