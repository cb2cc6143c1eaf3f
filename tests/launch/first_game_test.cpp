// The real executable in a real window, from its home screen to the computer's first answer.
#include <fmt/core.h>

#include "app_harness/app_test.h"
#include "content/ui/theme.h"
#include "desktop.h"
#include "menu/menu_widgets.h"

namespace {

using Content::Ui::CINNABAR;
using Testing::Eventually;

// The app also runs in this process, but only to tell where things are on the screen.
class FirstGame : public Testing::AppTest {
protected:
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
};

TEST_F(FirstGame, IsReachedByMouseAndTheComputerAnswers) {
    constexpr glm::ivec2 SIZE(800, 450);
    runtime->screen.size = SIZE;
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

    const Testing::TempFolder home;
    Platform::Preferences consented(home.Path() / "sanqo/preferences.json");
    consented.SetString("consent_answer", "declined");
    consented.Save();
    const Testing::Desktop desktop(home.Path(), SIZE);
    const Testing::Process game(
        fmt::format("env DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}' "
                    "LANGUAGE=en SANQO_VERBOSE=1 '{}' --size {}x{}",
                    desktop.Display(), home.Path().string(), SANQO_EXECUTABLE, SIZE.x, SIZE.y),
        home.Path() / "log");
    const auto logs = [&game](std::string_view line) {
        return game.Output().find(line) != std::string::npos;
    };

    // A panel has come in when its cinnabar is at full strength.
    for (const auto& step : {std::pair(play, play), {proceed, proceed}, {tick, start}}) {
        ASSERT_TRUE(Eventually([&] { return desktop.Shows(CINNABAR, step.first); })) << game.Output();
        desktop.Click(step.second);
    }
    // The board takes taps by the time the game's buttons have come in.
    ASSERT_TRUE(Eventually([&] { return desktop.Shows(Content::Ui::PARCHMENT, pauseBar); })) << game.Output();
    desktop.Click(ScreenPoint("h2"));
    ASSERT_TRUE(Eventually([&] { return logs("Touch own piece on: h2"); })) << game.Output();
    desktop.Click(ScreenPoint("e2"));
    ASSERT_TRUE(Eventually([&] { return logs("OnMoveMade: Black"); })) << game.Output();
    EXPECT_TRUE(logs("Move: h2e2"));
}

}  // namespace
