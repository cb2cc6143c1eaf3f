/*
 * Checks the static helpers for text, colours, preferences, store links, prefabs, coroutines and
 * scene loading. The string tests need no app; the others run on the fixture's Runtime, which the
 * helpers reach by themselves, and look at the log, the disk or the active scene for the effect.
 */
#include <gmock/gmock.h>

#include "framework/utils/coroutine_utils.h"
#include "framework/utils/link_utils.h"
#include "framework/utils/player_prefs_utils.h"
#include "framework/utils/resource_utils.h"
#include "framework/utils/scene_utils.h"
#include "framework/utils/string_utils.h"
#include "framework/utils/time_utils.h"
#include "harness/runtime_test.h"

namespace {

using namespace Platform;
using namespace TolkCommon::Utils;
using testing::ElementsAre;
using testing::EndsWith;
using TolkUI::Utils::SceneUtils;
using UtilsTest = Testing::RuntimeTest;

TEST(StringUtils, FormatsAndParses) {
    // 3725 s is 62 min 5 s, and the minutes wrap at the hour: 62 becomes 02. Fractions are cut,
    // not rounded, so 59.9 stays 00:59.
    EXPECT_EQ(StringUtils::FormatMinutesSecond(3725), "02:05");
    EXPECT_EQ(StringUtils::FormatMinutesSecond(59.9f), "00:59");
    EXPECT_EQ(StringUtils::FormatPercentage(0.999f, "at "), "at 99%");
    // Three digits are doubled one by one, f80 to FF8800; eight digits carry the alpha last. Text
    // that is no colour gives white.
    EXPECT_EQ(StringUtils::FormatTextWithColor("x", ColorUtils::ColorFromString("f80")),
              "<color=#FF8800>x</color>");
    EXPECT_EQ(ColorUtils::ColorFromString("#10203000"), Base::Rgb(0x102030, 0));
    EXPECT_EQ(ColorUtils::ColorFromString("10#203"), Base::WHITE);
    // An empty item is refused at the end as well as in the middle, and 4294967296 is 2^32, too
    // large for a 32-bit int.
    for (const char* bad : {"1;", "1;;2", "1.5", "x", "4294967296"}) {
        EXPECT_THROW(StringUtils::IntArrayFromString(bad), std::invalid_argument) << bad;
    }
}

TEST_F(UtilsTest, PreferencesAreLoggedAndOnDiskAtOnce) {
    PlayerPrefsUtils::SaveBool("flag", true);
    PlayerPrefsUtils::SaveIntArray("list", std::vector{3, -1, 2});
    EXPECT_THAT(log.Infos(), ElementsAre("PlayerPrefsUtils - SaveInt: [flag, 1]",
                                         "PlayerPrefsUtils - SaveString: [list, 3;-1;2]"));
    // A second Preferences reads the file itself, so this passes only if the value was written
    // without a separate save.
    EXPECT_EQ(Preferences(Base::Folder(dataFolder.Path()), "preferences.json").GetString("list"), "3;-1;2");
    EXPECT_THAT(PlayerPrefsUtils::LoadIntArray("list", {}), ElementsAre(3, -1, 2));
    EXPECT_THAT(PlayerPrefsUtils::LoadIntArray("absent", {7}), ElementsAre(7));
}

TEST_F(UtilsTest, StoreLinksFollowThePlatform) {
    std::vector<std::string> opened;
    runtime->application.OnOpenUrl.AddListener(*runtime,
                                               [&](const std::string& url) { opened.push_back(url); });
    // Six calls give four links: Linux opens none, and the Mac editor follows the Apple store.
    for (const auto platform : {DevicePlatform::Linux, DevicePlatform::Android, DevicePlatform::MacEditor}) {
        runtime->application.platform = platform;
        LinkUtils::OpenAppURL("app", "1");
        LinkUtils::OpenDeveloperURL("maker", "2");
    }
    EXPECT_THAT(opened, ElementsAre(EndsWith("/store/apps/details?id=app"),
                                    EndsWith("/store/apps/developer?id=maker"), EndsWith("/us/app/id1"),
                                    EndsWith("/us/developer/sanqo/id2")));
}

TEST_F(UtilsTest, AResourceThatIsNoTemplateMakesNoObject) {
    // The helper puts `Prefabs/` before the name, so it does find this entry, but an int is no
    // template and is reported like a missing one.
    runtime->resources.Add("Prefabs/Number", 5);
    EXPECT_EQ(ResourceUtils::CreateObjectFromPrefab("Number"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Error: Number prefab not found!"));
}

TEST_F(UtilsTest, FrameAndTouchWaitsRunWhileTimeIsFrozen) {
    TimeUtils::FreezeTime(true);
    const auto start = [this](Routine routine) {
        return runtime->routines.Start(*runtime, std::move(routine));
    };
    // A count below one ends within Start, before any frame has passed.
    EXPECT_FALSE(start(CoroutineUtils::WaitForFrames(-1)).IsRunning());
    const RoutineHandle frames = start(CoroutineUtils::WaitForFrames(2));
    const RoutineHandle touch = start(CoroutineUtils::WaitForTouch());
    Step();
    // Two frames mean two Steps, even with the time scale at zero.
    EXPECT_TRUE(frames.IsRunning());
    Step();
    EXPECT_FALSE(frames.IsRunning());
    EXPECT_TRUE(touch.IsRunning());
    Tap({5, 5});
    EXPECT_FALSE(touch.IsRunning());
}

TEST_F(UtilsTest, OneSceneLoadsAtATimeAndWaitsOutItsMinimumInScaledTime) {
    for (const char* name : {"First", "Second"}) runtime->scenes.Register(name, [](SceneObject&) {});
    const auto& host = Root().AddChild().Add<Component>();
    std::vector<std::string> activeAtEvent;

    // An unknown name must not leave the loader busy, or `First` would be turned away.
    SceneUtils::LoadSceneAsync(host, "Misspelt", 0);
    SceneUtils::LoadSceneAsync(host, "First", 2,
                               [&] { activeAtEvent.push_back(runtime->scenes.ActiveName()); });
    // Dropped rather than queued, because `First` is still loading: at the end `First` is active
    // and nothing is loading.
    SceneUtils::LoadSceneAsync(host, "Second", 0);
    Run(1.9f);
    TimeUtils::FreezeTime(true);
    // 2.9 s have now been stepped but only 1.9 s of scaled time, short of the minimum of 2; the
    // 0.2 s below bring it to 2.1.
    Run(1);
    EXPECT_EQ(runtime->scenes.ActiveName(), "");

    TimeUtils::FreezeTime(false);
    Run(0.2f);
    EXPECT_EQ(runtime->scenes.ActiveName(), "First");
    // The callback runs before the switch, while no scene is active yet.
    EXPECT_THAT(activeAtEvent, ElementsAre(""));
    EXPECT_FALSE(SceneUtils::isLoading());
}

}  // namespace
