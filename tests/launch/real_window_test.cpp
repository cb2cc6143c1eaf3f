// The real executable in a real window: the game from its home screen, and the three samples.
#include "app_harness/app_test.h"
#include "board/flat_board.h"
#include "content/ui/theme.h"
#include "desktop.h"
#include "menu/menu_widgets.h"

namespace {

using Content::Ui::CINNABAR;
using Testing::Eventually;

// The app also runs in this process, but only to tell where things are on the screen.
class RealWindow : public Testing::AppTest {
protected:
    static constexpr glm::ivec2 SIZE{800, 450};

    RealWindow() { runtime->screen.size = SIZE; }

    // By default on the face of a button or a disc, clear of what is drawn in its middle.
    static glm::vec2 FaceOf(Platform::SceneObject& object, float fromLeft = 0.15f) {
        const Base::Rect bounds = RectOf(object).placement.Bounds();
        return glm::mix(bounds.min, bounds.max, glm::vec2(fromLeft, 0.5f));
    }

    glm::vec2 Rehearse(std::string_view button) {
        Run(3);
        const glm::vec2 face = FaceOf(*Root().FindNamed(button));
        Press(button);
        return face;
    }

    Testing::TempFolder home;
    Testing::Desktop desktop{home.Path(), SIZE};
};

TEST_F(RealWindow, AGameIsReachedByMouseAndTheComputerAnswers) {
    LoadScene("MenuScene");
    const glm::vec2 play = Rehearse("home_play");
    const glm::vec2 proceed = Rehearse("continue");
    Run(1);
    const glm::vec2 tick =
        FaceOf(Root().FindInChildren<App::Components::GalleryItem>()->ActiveIcon->Object());
    const glm::vec2 start = Rehearse("start");
    ASSERT_TRUE(RunUntil([this] { return IsInGame(); }));
    Run(3);
    const glm::vec2 pauseBar = FaceOf(*Root().FindNamed("pause")->FindNamed("Icon"), 0.35f);

    const Testing::Process game = desktop.StartGame();

    // A panel has come in when its cinnabar is at full strength.
    for (const auto& step : {std::pair(play, play), {proceed, proceed}, {tick, start}}) {
        ASSERT_TRUE(Eventually([&] { return desktop.Shows(CINNABAR, step.first); })) << game.Output();
        desktop.Click(step.second);
    }
    ASSERT_TRUE(Eventually([&] { return desktop.Shows(Content::Ui::PARCHMENT, pauseBar); })) << game.Output();
    // The board takes taps only once the turn loop has begun, which no pixel shows, so the move is made again
    // until it is taken. Once it is under way, taps are not taken until the computer has answered.
    ASSERT_TRUE(Eventually([&] {
        desktop.Click(ScreenPoint("h2"));
        desktop.Click(ScreenPoint("e2"));
        return game.Logs("Move: h2e2");
    })) << game.Output();
    EXPECT_TRUE(Eventually([&] { return game.Logs("OnMoveMade: Black"); })) << game.Output();
}

TEST_F(RealWindow, AWindowThatWouldNotFitTheDisplayIsFittedIntoIt) {
    // Centred, and as tall as the display.
    constexpr glm::ivec2 FITTED{450, 450};
    runtime->screen.size = FITTED;
    LoadScene("MenuScene");
    Run(3);
    const glm::vec2 play = FaceOf(*Root().FindNamed("home_play")) + glm::vec2((SIZE.x - FITTED.x) / 2, 0);

    const Testing::Process game = desktop.StartGame("--size 1600x1600");
    EXPECT_TRUE(Eventually([&] { return desktop.Shows(CINNABAR, play); })) << game.Output();
    EXPECT_TRUE(game.Logs("The window is 450x450, as 1600x1600 does not fit the display's usable 800x450."))
        << game.Output();
}

TEST_F(RealWindow, TheSamplesRunAndAnswer) {
    for (const std::string scene : {"SampleGame", "DarkSampleGame"}) {
        LoadScene(scene);
        const auto& board = *Root().FindInChildren<Sanqo::Components::FlatBoard>();
        const auto pointOf = [&](Sanqo::Core::BoardPos square) {
            return Platform::Camera::Main()->WorldToScreenPoint(board.GetPiecePosition(square));
        };
        const Testing::Process game = desktop.StartGame("--scene " + scene);
        // Clicks are lost until the window is up and the engine has taken the game.
        ASSERT_TRUE(Eventually([&] {
            desktop.Click(pointOf({3, 0}));
            desktop.Click(pointOf({4, 0}));
            return game.Logs("Next color: Red");
        })) << game.Output();
    }

    LoadScene("EngineDemo");
    const glm::vec2 start = Rehearse("demo_start");
    const Testing::Process panel = desktop.StartGame("--scene EngineDemo");
    EXPECT_TRUE(Eventually([&] {
        desktop.Click(start);
        return panel.Logs("StartEngine");
    })) << panel.Output();
}

}  // namespace
