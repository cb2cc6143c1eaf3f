// The game's screen in the real scene, worked by pointer.
#include <gmock/gmock.h>

#include "app_harness/app_test.h"
#include "content/services/service_cards.h"
#include "framework/app/app_common_manager.h"
#include "framework/ui/popups.h"
#include "game/data/pref_keys.h"
#include "game/screen/game_ui_manager.h"
#include "game/screen/result_texts.h"
#include "services/ads/ads_manager.h"

namespace {

using App::Components::ResultText;
using App::Data::GameData;
using Sanqo::Core::PieceColor;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using TolkAdmob::AdsManager;

// Ranks count from 0 at Red's side, so Red has a rook on a1 and the general on e0, against a lone
// Black general on d9. With the rook on d1 the whole d-file is covered, and e9 is barred because
// the two generals would face each other along the open e-file. Black then has no move left.
constexpr const char* MATE_IN_ONE = "3k5/9/9/9/9/9/9/9/R8/4K4";
constexpr const char* THE_MATE = "a1d1";

// Buttons are pressed by name, while results and the opponent's thinking are mostly reported
// straight to GameUIManager, so that a game can end at a chosen moment. The time given to Run
// decides which stage of a popup or an announcement the next check meets.
class GameScreen : public Testing::AppTest {
protected:
    // Runs before each test body. A test that relaunches with other services calls StartAds again,
    // as the last one does.
    GameScreen() { StartAds(); }

    // As the menu does before any game.
    void StartAds() {
        AdsManager::Initialize();
        Step();
    }

    // Looked up afresh at each call, because StartGame can replace the scene in the middle of a
    // test. There is no check for a missing manager, so a game must be loaded first.
    App::Managers::GameUIManager& Screen() const {
        return *Root().FindInChildren<App::Managers::GameUIManager>();
    }
    bool IsFrozen() const { return runtime->clock.timeScale == 0; }

    // Two seconds is longer than the delay with which a popup freezes time (between 0.7 and 0.8
    // s), so a freeze left over from a closed popup would show up here too.
    void ExpectPlayGoesOn() {
        Run(2);
        EXPECT_FALSE(IsFrozen());
        EXPECT_TRUE(CanPress("pause"));
        EXPECT_FALSE(IsShown("Backdrop") || IsShown("PausePopup") || IsShown("Confirmation") ||
                     IsShown("Result"));
        EXPECT_EQ(Outside().visibleBanners, 0);
    }

    // Takes the name of a button on the pause popup that asks for confirmation, "restart" or
    // "exit". No time is run between the presses, so the answer comes before the pause has frozen
    // the game.
    void Confirm(std::string_view button) {
        Press("pause");
        Press(button);
        Press("yes");
    }

    // A game against the computer starts with one help move. Using it plays the player's move,
    // hence the wait for the reply; afterwards the stock is 0 and "idea" opens a question instead
    // of playing.
    void SpendTheHelpMove() {
        Press("idea");
        Run(1);
        AwaitTurn();
    }
};

TEST_F(GameScreen, PauseFreezesTimeUnderABannerUntilResumed) {
    StartGame();
    Press("pause");
    Run(0.7f);
    // The freeze is delayed: time still runs 0.7 s after the press and has stopped by 0.8 s.
    EXPECT_FALSE(IsFrozen());
    Run(0.1f);
    EXPECT_TRUE(IsFrozen());
    EXPECT_EQ(Outside().visibleBanners, 1);
    EXPECT_THAT(VisibleTexts(), Contains("Paused"));
    EXPECT_FALSE(CanPress("pause") || CanPress("idea"));

    Press("resume");
    ExpectPlayGoesOn();
}

TEST_F(GameScreen, LeavingAPopupBeforeOrAfterItsFreezeLetsTimeRun) {
    StartGame();
    // With the stock empty, "idea" leads to a confirmation that can be refused, which makes it a
    // popup like the others.
    SpendTheHelpMove();
    const std::vector<std::vector<std::string>> ways{
        {"pause", "resume"}, {"pause", "restart", "no"}, {"pause", "exit", "no"}, {"idea", "no"}};
    // At 0 each button is pressed before the freeze, so a pending freeze has to be cancelled. At 2
    // the freeze has happened and has to be undone.
    for (const float hesitation : {0.0f, 2.0f}) {
        for (const auto& buttons : ways) {
            SCOPED_TRACE(testing::PrintToString(buttons));
            for (const std::string& button : buttons) {
                Run(hesitation);
                // Before the first button no popup is open yet, so time runs there even after a
                // long wait.
                EXPECT_EQ(IsFrozen(), hesitation > 0 && button != buttons.front()) << button;
                Press(button);
            }
            ExpectPlayGoesOn();
        }
    }
    // The refused restarts have started no new game.
    EXPECT_EQ(State().gameCount, 1);
}

TEST_F(GameScreen, ARestartWaitsForItsAdHappensOnceAndKeepsTheStock) {
    StartGame();
    SpendTheHelpMove();
    Confirm("restart");
    auto& closing = *Root().FindInChildren<TolkUI::Popups::PopupConfirm>();
    // The popup has been answered already and is on its way out. A second yes must not restart
    // twice, and a late no must not call the restart off.
    closing.OnBtnYesClicked();
    closing.OnBtnNoClicked();
    Run(2);
    EXPECT_TRUE(Outside().IsAdShowing());
    // The new game is counted only once the ad is closed.
    EXPECT_EQ(State().gameCount, 1);

    Outside().CloseAd();
    ExpectPlayGoesOn();
    EXPECT_EQ(State().gameCount, 2);
    // A restart does not refill the stock: the help move spent in the first game stays spent.
    EXPECT_EQ(State().helpMoveCount, 0);

    AwaitTurn();
    Confirm("restart");  // Capped, so there is no ad to wait for.
    ExpectPlayGoesOn();
    EXPECT_EQ(State().gameCount, 3);
}

TEST_F(GameScreen, ExitReachesTheMenuWithTimeRunningThoughTheGameEndsBehindTheAd) {
    // An empty scene under the menu's name is enough, since only the change of scene is checked.
    runtime->scenes.Register("MenuScene", [](Platform::SceneObject&) {});
    StartGame();
    Confirm("exit");
    Run(0.2f);
    // The event is sent before the ad appears, so it is the latest one at this point.
    EXPECT_EQ(EventNames().back(), "sanqo_quit");
    EXPECT_FALSE(Outside().IsAdShowing());
    Run(1);
    Screen().OnGameMate(PieceColor::Black, false);
    // Ten seconds would be enough for an announcement and its popup to come and freeze time.
    // Neither may happen once the exit is confirmed, or the menu would be reached with time
    // stopped.
    Run(10);
    EXPECT_FALSE(IsFrozen());
    EXPECT_TRUE(IsInGame());

    Outside().CloseAd();
    Run(1);
    EXPECT_EQ(runtime->scenes.ActiveName(), "MenuScene");
    EXPECT_FALSE(TolkCommon::Managers::AppCommonManager::FreshStart());
    EXPECT_EQ(Outside().liveAds, 0);
}

TEST_F(GameScreen, AWinIsAnnouncedAndItsPopupStaysTheResultUntilTheNextGame) {
    // With no ad to be had, the restart further down goes ahead without one.
    Outside().script.loadsFail = true;
    // The mate is Red's move, so Red has to begin whatever the default is.
    Choices().goFirstType = GameData::GoFirstType::AlwaysRed;
    StartGameFrom(MATE_IN_ONE);
    Play(THE_MATE);
    // The announcement comes first, with time running and the pause button out of reach; the popup
    // and its freeze follow.
    ASSERT_TRUE(RunUntil([&] { return IsShown("Result"); }));
    EXPECT_FALSE(CanPress("pause"));
    ASSERT_TRUE(RunUntil([&] { return IsFrozen(); }));
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Red wins!", "View board"}));

    Press("resume");
    ExpectPlayGoesOn();
    // Looking at the finished board offers nothing that would play on, and "pause" brings back the
    // result, not the pause popup.
    EXPECT_FALSE(IsShown("idea") || IsShown("undo"));
    Press("pause");
    Run(1);
    EXPECT_THAT(VisibleTexts(), Contains("Red wins!"));

    Press("restart");
    Press("yes");
    ExpectPlayGoesOn();
    EXPECT_TRUE(CanPress("idea"));
    Press("pause");
    Run(1);
    // The new game must have put back both the title and the label of the "resume" button, which
    // read "View board" after the win.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Paused", "Resume"}));
}

TEST_F(GameScreen, EachResultHasItsSoundWordAndTitle) {
    struct Case {
        const char* locale;
        std::optional<PieceColor> winner;
        bool isLocalWin, isPerpetual;
        const char* sound;
        std::size_t letters;
        float seconds;
        const char* title;
    };
    for (const Case& c : {
             // Seconds count from the check of the sound, 0.5 s after the end. They follow from
             // the letters: 3.9 + 0.1 for each letter after a win, 3.4 + 0.1 for each otherwise.
             // So 7 letters of a win give 4.6, and 3 letters of a draw give 3.7. A draw has the
             // sound of a loss, and French falls back to the English title.
             Case{"fr", PieceColor::Black, true, false, "win", 7, 4.6f, "Black wins!"},
             Case{"vi", PieceColor::Red, true, false, "win", 5, 4.4f, "Bên Đỏ thắng!"},
             Case{"en", PieceColor::Black, false, true, "lose", 6, 4.0f, "Black wins!\nRed repeated moves"},
             Case{"vi", PieceColor::Red, false, true, "lose", 4, 3.8f, "Bên Đỏ thắng!\nBên Đen lặp nước"},
             Case{"en", {}, false, true, "lose", 4, 3.8f, "Draw by repetition"},
             Case{"vi", {}, false, false, "lose", 3, 3.7f, "Hòa cờ"},
         }) {
        SCOPED_TRACE(c.title);
        options.locale = c.locale;
        Relaunch();
        StartGame();
        // Set before the result is reported, because it adds the second line to a win and changes
        // the title of a draw.
        State().isPerpetualMove = c.isPerpetual;
        c.winner ? Screen().OnGameMate(*c.winner, c.isLocalWin) : Screen().OnGameDraw();

        Run(0.5f);
        EXPECT_EQ(sounds.back(), c.sound);
        const Platform::Handle<ResultText> text = Root().FindInChildren<ResultText>();
        EXPECT_EQ(text->TextChars.size(), c.letters);
        // The two runs bracket the end of the announcement: it is still there 0.05 s before the
        // expected time, and the handle is empty 0.05 s after it.
        Run(c.seconds - 0.05f);
        EXPECT_TRUE(text);
        Run(0.1f);
        EXPECT_FALSE(text);
        Run(1);
        EXPECT_THAT(VisibleTexts(), Contains(c.title));
    }
}

TEST_F(GameScreen, TheEndOfAGameTakesOverFromAnyPopupAndEndsInItsOwn) {
    const std::vector<std::vector<std::string>> ways{{"pause"}, {"pause", "exit"}, {"idea"}};
    for (const auto& buttons : ways) {
        // The first three moments lie before the freeze of a pause popup and the last one after
        // it, so the result has to get through both with time running and with time stopped.
        for (const float later : {0.0f, 0.3f, 0.6f, 2.0f}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(buttons, later)));
            StartGame();
            // Makes "idea" open its question; with a help move in stock it would play a move.
            State().helpMoveCount = 0;
            for (const std::string& button : buttons) Press(button);
            Run(later);
            Screen().OnGameDraw();
            // Covers the announcement, a little over 4 s for a draw, and the freeze of the popup
            // after it.
            Run(7);
            EXPECT_TRUE(IsFrozen());
            EXPECT_FALSE(IsShown("Confirmation"));
            Press("resume");
            ExpectPlayGoesOn();
        }
    }
}

TEST_F(GameScreen, AGameThatEndsWhileItsRestartIsOnTheWayIsNotAnnouncedInTheNext) {
    Outside().script.loadsFail = true;
    for (const float later : {0.0f, 0.4f}) {
        StartGame();
        Confirm("restart");
        Run(later);
        Screen().OnGameMate(PieceColor::Black, false);
        // Longer than the announcement of a loss, so one carried over into the new game would have
        // ended in a popup and a freeze by now.
        Run(6);
        EXPECT_EQ(State().gameCount, 2);
        ExpectPlayGoesOn();
        EXPECT_TRUE(CanPress("idea"));
    }
}

TEST_F(GameScreen, AHelpMoveIsChargedOnceAndMoreAreEarnedFromAnAd) {
    StartGame();
    EXPECT_THAT(VisibleTexts(), Contains("1"));
    SpendTheHelpMove();
    // The number on the button is the only text in view during play, and at 0 it disappears.
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    Press("idea");
    Run(1);
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("5 move ideas")));
    Press("yes");
    Run(1);
    // The reward is earned while the ad is still up; closing the ad without it gives nothing, as
    // the next test shows.
    Outside().EarnReward();
    Outside().CloseAd();
    ExpectPlayGoesOn();
    EXPECT_THAT(VisibleTexts(), Contains("5"));
    EXPECT_EQ(EventNames().back(), "sanqo_earn_helpmove");
    EXPECT_EQ(State().moveNumber, 2) << "the reward itself plays no move";

    // Three quick presses count as one: the stock goes from 5 to 4, the total used from 1 to 2,
    // and one move is played.
    for (int presses = 0; presses < 3; ++presses) Press("idea");
    Run(1);
    AwaitTurn();
    EXPECT_EQ(State().helpMoveCount, 4);
    EXPECT_EQ(State().totalHelpMoveUsed, 2);
    EXPECT_EQ(State().moveNumber, 3);
}

TEST_F(GameScreen, WithoutAnAdAnEmptyStockOnlyAsksForOne) {
    // Loading fails only while the game starts, so no rewarded ad is ready at the first press.
    // That press opens no question; by the second one an ad has loaded.
    Outside().script.loadsFail = true;
    Choices().gameMode = GameData::GameMode::Puzzle;
    Choices().customFen = MATE_IN_ONE;
    StartGame();
    Outside().script.loadsFail = false;
    Press("idea");
    ExpectPlayGoesOn();

    Press("idea");
    Press("yes");
    Run(1);
    Outside().CloseAd();  // Too early for the reward.
    ExpectPlayGoesOn();
    EXPECT_EQ(State().helpMoveCount, 0);

    Press("idea");
    Press("idea");
    Press("yes");
    Run(1);
    Outside().EarnReward();
    // A puzzle's reward is 3 help moves, where an ordinary game gives 5.
    EXPECT_EQ(State().helpMoveCount, 3);
}

TEST_F(GameScreen, HelpIsNotOfferedAgainstAPersonOrWhenSwitchedOff) {
    Choices().Opponent = Sanqo::Core::PlayerType::Human;
    StartGame();
    // Where help is not on offer, no rewarded ad is kept ready for it either.
    EXPECT_FALSE(IsShown("idea") || AdsManager::IsRewardedAdReady());

    Choices().Opponent = Sanqo::Core::PlayerType::Computer;
    runtime->saveData.Save(App::Data::PrefKeys::setting_move_idea, false);
    StartGame();
    EXPECT_FALSE(IsShown("idea") || AdsManager::IsRewardedAdReady());
}

TEST_F(GameScreen, TheDarkGamesDialEmptiesStopsAndSurvivesAQuickSecondShow) {
    Choices().gameMode = GameData::GameMode::Dark;
    StartGame();
    // A reference to the icon's own field, so each check reads the current value. It holds only as
    // long as this scene does.
    const float& fill = Screen().ThinkingProgress->LoadingIcon->fillAmount;

    Screen().OnOpponentThinking(true);
    Run(1.5f);
    Screen().OnOpponentThinking(false);
    Run(0.2f);
    EXPECT_NEAR(fill, 0.5f, 0.01f);

    // The dial is shown again 0.2 s after it was told to hide. The earlier hiding must not take it
    // away, and it fills up anew: 0.75 after a second is more than the 0.5 it had stopped at.
    Screen().OnOpponentThinking(true);
    Run(1);
    EXPECT_TRUE(IsShown("Thinking"));
    EXPECT_NEAR(fill, 0.75f, 0.01f);
    Screen().OnOpponentThinking(false);
    Run(0.5f);
    EXPECT_FALSE(IsShown("Thinking"));
}

TEST_F(GameScreen, TheLockButtonShowsTheLockOfTheLastVisit) {
    StartGame();
    // The lock is within reach only after "camera" has been pressed, and a pause puts it away
    // again.
    EXPECT_FALSE(CanPress("lock"));
    Press("camera");
    Press("lock");
    StartGame();
    EXPECT_TRUE(Screen().btnLockCamera->isOn);

    Press("camera");
    Press("lock");
    EXPECT_FALSE(GameCamera().IsLocked());
    Press("pause");
    Press("resume");
    Run(1);
    EXPECT_FALSE(CanPress("lock"));
}

// With the on-device services, from the first launch's consent form to a reward.
TEST_F(GameScreen, EveryPopupAndCardFitsEveryScreenInBothLanguages) {
    for (const char* locale : {"en", "vi"}) {
        options.locale = locale;
        // Without the stored answer the consent form appears again for the second language.
        // Without the time of the last full-screen ad, the cap on these ads does not hold back the
        // one at the restart.
        runtime->preferences.DeleteKey("consent_answer");
        runtime->preferences.DeleteKey(AdsManager::PrefsKeyRecentInsAdTime);
        Relaunch();
        // Installed after the relaunch and before StartAds, so that the ads start up with these
        // services.
        Content::InstallOnDeviceServices(*runtime);
        StartAds();
        ASSERT_TRUE(RunUntil([&] { return IsShown("ConsentForm"); }));
        ExpectNeatOnEveryScreen("ConsentForm");
        Press("consent_decline");

        StartGame();
        SpendTheHelpMove();
        // Brings out the lock button, so that it is part of the layout checked with the thinking
        // dial.
        Press("camera");
        Screen().OnOpponentThinking(true);
        ExpectNeatOnEveryScreen("Thinking");
        Screen().OnOpponentThinking(false);

        Press("idea");
        ExpectNeatOnEveryScreen("Confirmation");
        Press("yes");
        ExpectNeatOnEveryScreen("FullScreenAd");
        EXPECT_FALSE(CanPress("pause"));
        const glm::vec3 eye = GameCamera().Object().WorldPosition();
        // Neither the wheel nor a drag with the right button may reach the camera through the ad.
        hand.wheel = 2;
        Drag({100, 600}, {300, 600}, Platform::Key::MouseRight);
        Run(3);
        EXPECT_LT(glm::distance(eye, GameCamera().Object().WorldPosition()), 0.001f);
        // The ad has paid its reward by itself in the time run above.
        EXPECT_EQ(State().helpMoveCount, 5);

        // Gives the result its second line, and so the popup its taller title.
        State().isPerpetualMove = true;
        Screen().OnGameMate(PieceColor::Black, false);
        Run(5);
        ExpectNeatOnEveryScreen("BannerAd");
        Press("restart");
        ExpectNeatOnEveryScreen("Confirmation");
        Press("yes");
        ExpectNeatOnEveryScreen("FullScreenAd");
        Press("close");
        EXPECT_EQ(State().gameCount, 2);
    }
}

}  // namespace
