/*
 * Drives the static AppCommonManager calls against a real Runtime. Launch begins a run and
 * registers the prefab the manager needs. All runs in a test share one data folder, so a second
 * Launch shows what is stored and what starts afresh. The last test never launches, so there the
 * manager finds no prefab.
 */
#include <gmock/gmock.h>

#include "framework/app/app_common_manager.h"
#include "harness/runtime_test.h"

namespace {

using namespace Platform;
using namespace TolkCommon::Managers;

class AppCommonTest : public Testing::RuntimeTest {
protected:
    void Launch() {
        Restart();
        // Restart makes a new Runtime, so the template and the scene must be registered again for
        // each run.
        runtime->resources.Add<Template>("Prefabs/AppCommonBehavior", [](SceneObject& object) {
            object.Add<AppCommonBehavior>().soundPlayer = &object.Add<SoundPlayer>();
        });
        runtime->scenes.Register("Other", [](SceneObject&) {});
    }
};

TEST_F(AppCommonTest, EachRunCountsOneLaunchAndKeepsItsStateAcrossScenes) {
    Launch();
    EXPECT_TRUE(AppCommonManager::FreshStart());
    AppCommonManager::FreshStartOff();
    runtime->scenes.Load("Other");
    Step();
    EXPECT_FALSE(AppCommonManager::FreshStart());
    EXPECT_TRUE(AppCommonManager::FirstTimeAppLaunch());
    EXPECT_EQ(runtime->application.targetFrameRate, 60);

    Launch();
    EXPECT_TRUE(AppCommonManager::FreshStart());
    EXPECT_FALSE(AppCommonManager::FirstTimeAppLaunch());
    EXPECT_EQ(log.Count("AppCommonBehavior: AppLaunchCount: 2"), 1);
}

TEST_F(AppCommonTest, TheSoundSwitchGatesPlayingAndHoldsAfterARestart) {
    const auto clip =
        std::make_shared<AudioClip>(AudioClip{"second", std::vector<float>(AudioClip::SAMPLE_RATE)});
    Launch();
    AppCommonManager::PlaySoundDelayed(clip, 0.5f);
    Run(1);
    // The delayed clip began at 0.5 s and lasts a second, so at 1 s this call is refused; at 2 s
    // it plays.
    AppCommonManager::PlaySoundSingleComplete(clip, 1);
    EXPECT_EQ(sounds.size(), 1U);
    Run(1);
    AppCommonManager::PlaySoundSingleComplete(clip, 1);
    AppCommonManager::PlaySound(clip, 1);
    EXPECT_EQ(sounds.size(), 3U);

    AppCommonManager::SetSoundState(false);
    EXPECT_TRUE(runtime->audio.IsPaused());
    Launch();
    // `sounds` is kept across Launch, so a total still at 3 shows that the stored switch silenced
    // this call.
    AppCommonManager::PlaySound(clip, 1);
    Step();
    EXPECT_TRUE(runtime->audio.IsPaused());
    EXPECT_EQ(sounds.size(), 3U);
}

TEST_F(AppCommonTest, WithoutItsTemplateTheFacadeReportsAndThrows) {
    EXPECT_THROW(AppCommonManager::FreshStart(), std::logic_error);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Error: AppCommonBehavior prefab not found!"));
}

}  // namespace
