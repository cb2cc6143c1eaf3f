/*
 * Works the interface components as a player would, on one panel under a canvas. A test adds
 * components to the panel, lets a frame pass so that they wake, then sends gestures or calls them
 * directly and compares events, sounds, pictures and texts at set times. Events go through Count
 * into one shared tally, `raised`, so a test with several events checks their sum. Time moves only
 * by the frames stepped, which makes the delays exact to a frame.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "framework/debug/fps_counter.h"
#include "framework/ui/buttons.h"
#include "framework/ui/canvas_scaler_by_aspect.h"
#include "framework/ui/image_win_lose.h"
#include "framework/ui/loading_screens.h"
#include "framework/ui/panels.h"
#include "framework/ui/tap_handlers.h"
#include "framework/ui/toggles.h"
#include "framework/utils/ui_utils.h"
#include "harness/runtime_test.h"

namespace {

using namespace Platform;
using namespace TolkCommon::Components::Touch;

constexpr glm::vec2 MIDDLE(640, 360);

// `panel` covers the screen. What a test adds to it wakes in the next frame.
class WidgetsTest : public Testing::RuntimeTest {
protected:
    WidgetsTest() {
        panel.Parent()->Add<Canvas>();
        panel.Add<SoundPlayer>().clip = std::make_shared<AudioClip>(AudioClip{"click"});
    }

    // The Step wakes the component just added, so a gesture can follow at once. Calls for several
    // events add to the same `raised`.
    void Count(Event<>& event) {
        event.AddListener(*runtime, [this] { ++raised; });
        Step();
    }
    // Each call makes a new object, so comparing the pointers tells two sprites of equal size
    // apart.
    static SpriteRef NewSprite() { return std::make_shared<Sprite>(Sprite{.size = {40, 20}}); }

    // Belongs to the Runtime the fixture's constructor made; it would dangle after a Restart, so
    // these tests keep to one run.
    SceneObject& panel = Root().AddChild().AddChild();
    int raised = 0;
};

TEST_F(WidgetsTest, ALongTapFiresOnceWhileHeldAndNotWhenLetGoEarly) {
    Count(panel.Add<LongTapHandler>().OnTapTriggered);
    // The press frame and 114 more hold the button for 115 frames, about 1.92 s, which is too
    // short. The second that follows would reveal a tap that fires late.
    Drag(MIDDLE, MIDDLE, Key::MouseLeft, 114);
    Run(1);
    EXPECT_EQ(raised, 0);
    // Held for about 5 s, which must still raise the event once and not again and again.
    Drag(MIDDLE, MIDDLE, Key::MouseLeft, 300);
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, MultipleTapsCountOnlyWithoutALongBreak) {
    Count(panel.Add<MultipleTapHandler>().OnTapTriggered);
    // Three taps 2 s apart never add up; three taps 1 s apart do. The check at the top of the
    // second round covers the whole first one.
    for (const float gap : {2.0f, 1.0f}) {
        EXPECT_EQ(raised, 0);
        for (int tap = 0; tap < 3; ++tap) {
            Tap(MIDDLE);
            Run(gap);
        }
    }
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, ButtonsSoundAtOnceAndReportAfterwards) {
    panel.Add<Button>();
    panel.Add<Image>();
    auto& animated = panel.Add<TolkUI::Button::ButtonScaledAnim>();
    // The press animation lasts half a second and its end calls OnButtonAnimDone, which lets
    // `animated` report.
    panel.Add<Animator>().AddState({"Normal"}).AddState({"Press", 0.5f, {}, [&] {
                                                             animated.OnButtonAnimDone();
                                                         }});
    Count(animated.OnPressed);
    Count(panel.Add<TolkUI::Button::ButtonSpriteSwap>().OnPressed);

    Click(MIDDLE);
    // One sound from each of the two button components, both before any event.
    EXPECT_EQ(sounds.size(), 2U);
    EXPECT_EQ(raised, 0);
    Run(0.1f);
    // The sprite swap has reported by 0.1 s; the animated button waits for its 0.5 s.
    EXPECT_EQ(raised, 1);
    Run(0.4f);
    EXPECT_EQ(raised, 2);
}

TEST_F(WidgetsTest, TheSoundToggleShowsAndStoresTheAudioPause) {
    runtime->preferences.SetInt("Sound", 0);
    auto& toggle = panel.Add<TolkUI::Button::ToggleSpriteSwap>();
    // Set against the stored 0 on purpose: on waking, the preference must win, pausing the audio
    // and showing the off sprite.
    toggle.isOn = true;
    toggle.Image = &panel.Add<Image>();
    toggle.spriteOn = NewSprite();
    toggle.spriteOff = NewSprite();
    toggle.OnValueChanged.AddListener(panel.Add<TolkUI::Button::SoundToggleSpriteSwap>(),
                                      &TolkUI::Button::SoundToggleSpriteSwap::OnSoundChanged);
    Step();
    EXPECT_TRUE(runtime->audio.IsPaused());
    EXPECT_EQ(toggle.Image->sprite, toggle.spriteOff);

    toggle.OnButtonClick();
    EXPECT_FALSE(runtime->audio.IsPaused());
    EXPECT_EQ(toggle.Image->sprite, toggle.spriteOn);
    EXPECT_EQ(Preferences(Base::Folder(dataFolder.Path()), "preferences.json").GetInt("Sound"), 1);
}

TEST_F(WidgetsTest, TheWinPictureKeepsItsTimetable) {
    const Image& image = panel.Add<Image>();
    auto& picture = panel.Add<TolkUI::Popups::ImageWinLose>();
    picture.spriteWin = NewSprite();
    picture.soundWin = std::make_shared<AudioClip>(AudioClip{"win"});
    // The component has to wake before Show is called.
    Step();
    picture.Show(true, [this] { ++raised; });

    std::vector<float> opacities;
    // Each round checks the state at its start, then samples the opacity half a second later. The
    // sound is absent at 0 s and present from 0.5 s on. The picture is a quarter visible at 1 s,
    // full from 1.5 to 4 s and gone at 4.5 s, while the callback comes only in the last half
    // second.
    for (int half = 0; half < 10; ++half) {
        EXPECT_EQ(sounds.size(), half == 0 ? 0U : 1U);
        EXPECT_EQ(raised, 0);
        Run(0.5f);
        opacities.push_back(image.color.a);
    }
    EXPECT_THAT(opacities,
                testing::Pointwise(testing::FloatNear(1e-3f), {0., 0.25, 1., 1., 1., 1., 1., 1., 0., 0.}));
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, AProgressBarCutsItsPercentageAndRemovesItselfWhenFull) {
    // A Handle turns false once its component is destroyed, so it can be asked after the bar has
    // removed itself.
    const Handle<TolkUI::Loading::ProgressBarFilledImage> bar =
        &panel.Add<TolkUI::Loading::ProgressBarFilledImage>();
    bar->Image = &panel.Add<Image>();
    bar->txtPercentage = &panel.Add<Text>();
    // The text is cut to whole percents and capped at 100, but has no lower bound: -0.1 reads
    // -10%.
    for (const auto& [progress, text] : {std::pair{0.999f, "99%"}, {1.2f, "100%"}, {-0.1f, "-10%"}}) {
        bar->SetProgress(progress);
        EXPECT_EQ(bar->txtPercentage->text, text);
    }
    Count(bar->OnProgressDone);
    bar->StartLoadingDelay(1);
    Run(1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(bar);
}

TEST_F(WidgetsTest, OnePanelShowsAtATime) {
    auto& manager = panel.Add<TolkUI::Panel::PanelVisibleManager>();
    // The null entry must be skipped without shifting the others, so index 2 is still the last
    // panel.
    manager.panels = {&panel.AddChild().Add<CanvasGroup>(), nullptr, &panel.AddChild().Add<CanvasGroup>()};
    manager.Show(2);
    EXPECT_THROW(manager.Show(-1), std::out_of_range);
    // Read after the refused index, so these also show that the throw left the shown panel as it
    // was.
    EXPECT_EQ(manager.panels[0]->alpha, 0);
    EXPECT_EQ(manager.panels[2]->alpha, 1);
}

TEST_F(WidgetsTest, TheCanvasScalesByTheShapeOfTheScreenAndMapsTheWorld) {
    // Camera::Main() below relies on this tag.
    Root().AddChild().Add<Camera>().Object().tag = Camera::MAIN_TAG;
    auto& scaler = panel.Parent()->Add<CanvasScaler>();
    const auto& byAspect = panel.Parent()->Add<TolkUI::CanvasHelper::CanvasScalerByAspect>();
    Step();
    // With a height of 1000 the widths are aspects in thousandths: 1.333 gives 0, 2.0 gives 1, and
    // 0.562, 1.5 and 1.778 give 0.5.
    for (const auto& [width, match] :
         {std::pair{562.0f, 0.5f}, {1333, 0}, {1500, 0.5f}, {1778, 0.5f}, {2000, 1}}) {
        runtime->screen.size = {width, 1000};
        scaler.matchWidthOrHeight = 0.5f;
        byAspect.ScaleCanvas();
        EXPECT_EQ(scaler.matchWidthOrHeight, match) << width;
    }

    Step();
    // 30 degrees above the view axis is the top edge of a 60 degree view. It lands at 360 canvas
    // units, not at 500, half the screen's height in pixels.
    const glm::vec3 topOfView(0, std::tan(glm::radians(30.0f)), 1);
    const glm::vec2 local = TolkUI::Utils::UiUtils::WorldPointToCanvasLocalRectTransformPoint(
        topOfView, *Camera::Main(), panel.Parent()->Get<Canvas>(), RectOf(panel));
    EXPECT_LT(glm::distance(local, {0, 360}), 0.01f);
}

TEST_F(WidgetsTest, TheFrameCounterNeedsMoreThanItsThresholds) {
    auto& counter = panel.Add<TolkCommon::Components::Debugs::FpsCounter>();
    counter.txtFps = &panel.Add<Text>();
    counter.m_goodFpsThreshold = 64;
    // The counter must go by real time, so it has to work with scaled time at a standstill.
    runtime->clock.timeScale = 0;
    // A rate equal to the good threshold, 64, only earns caution. Powers of two make 1/rate exact
    // in a float, so each round adds up to exactly one second.
    for (const auto& [rate, color] : {std::pair{128, counter.m_goodFpsColor},
                                      {64, counter.m_cautionFpsColor},
                                      {16, counter.m_criticalFpsColor}}) {
        for (int frame = 0; frame < rate; ++frame) Step(1.0f / static_cast<float>(rate));
        EXPECT_EQ(counter.txtFps->text, std::to_string(rate));
        EXPECT_EQ(counter.txtFps->color, color);
    }
}

}  // namespace
