// The menus in the real scene, worked by pointer.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>

#include "app_harness/app_test.h"
#include "content/services/service_cards.h"
#include "game/data/pref_keys.h"
#include "menu/menu_puzzles.h"
#include "rules/board.h"
#include "rules/fen_utils.h"

namespace {

using namespace Sanqo::Core;
using App::Data::ChessPuzzleData;
using App::Data::GameData;
using App::Data::PrefKeys;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The panels of which one at a time may be open. The intro, the loading screen and the cards of
// the services are not among them.
constexpr std::array PANELS{"HomePanel",     "PlayPanel",    "PlayPicker",  "SettingsPanel",
                            "SettingPicker", "PrivacyPanel", "PuzzlePanel", "GalleryPanel"};

// Tries each legal move of Red and returns the first that leaves Black without a legal reply, as
// both squares in one string, such as "a1d1". Being stalemated also loses in xiangqi, so check is
// not asked for. The result is empty if there is no such move.
std::string MateInOne(const std::string& fen) {
    const std::string field = FENUtils::PositionFEN(fen);
    for (const BoardPos square : ALL_SQUARES) {
        const std::string from = square.ToString();
        for (const std::string& to : Board::NewGameBoard(field)->LegalMoves(from, PieceColor::Red)) {
            // A new board for each try, since MakeMove changes it.
            const auto board = Board::NewGameBoard(field);
            board->MakeMove(from, to);
            if (!board->HasAnyLegalMove(PieceColor::Black)) return from + to;
        }
    }
    return {};
}

// Most tests walk through the menus with Go, check texts and panels once they have settled, and
// often go on into a game to see what arrived there. Relaunch ends the run but keeps what was
// saved, so Reopen shows what the player would find the next day.
class Menu : public Testing::AppTest {
protected:
    void Open() {
        LoadScene("MenuScene");
        // The home panel appears only after the intro, so its arrival means that the menu can be
        // used.
        ASSERT_TRUE(RunUntil([this] { return IsShown("HomePanel"); }));
    }

    void Reopen() {
        Relaunch();
        Open();
    }

    void Go(std::initializer_list<std::string_view> buttons) {
        // Stops at the first button that cannot be pressed; the later ones would only add
        // misleading failures.
        for (const std::string_view button : buttons) ASSERT_NO_FATAL_FAILURE(Press(button, 15));
    }

    // Waits a second first, so that the texts of a panel on its way out are not counted with those
    // of the new one.
    std::vector<std::string> SettledTexts() {
        Run(1);
        return VisibleTexts();
    }

    std::vector<std::string> OpenPanels() const {
        std::vector<std::string> open;
        std::ranges::copy_if(PANELS, std::back_inserter(open), [this](auto name) { return IsShown(name); });
        return open;
    }

    // Runs the full five seconds whatever happens, so it serves just as well to show that a game
    // does not start.
    bool ComesToGame() {
        Run(5);
        return IsInGame();
    }

    void LeaveGame() {
        Go({"pause", "exit", "yes"});
        // The condition acts as well as asks: each time it is tried it closes an ad, the scripted
        // one through Outside and the on-device one by its button. Tests with either kind of
        // service can therefore share this way out.
        ASSERT_TRUE(RunUntil([this] {
            Outside().CloseAd();
            if (CanPress("close")) Press("close");
            return IsShown("HomePanel");
        }));
    }

    // Counts elements by the name of their object, which tells a doubled screen from a single one,
    // as IsShown cannot.
    int CountShown(std::string_view name) const {
        return std::ranges::count_if(runtime->ui.Elements(), [name](const auto& element) {
            return element.rect->Object().name == name;
        });
    }
};

TEST_F(Menu, AFirstLaunchLeadsThroughConsentAndOptionsToAGameAndBack) {
    Content::InstallOnDeviceServices(*runtime);
    LoadScene("MenuScene");
    // The intro is still up at this point, and no panel may show behind it.
    Run(1.2f);
    EXPECT_TRUE(IsShown("Intro"));
    EXPECT_THAT(OpenPanels(), IsEmpty());

    Go({"consent_accept", "home_play"});
    EXPECT_THAT(SettledTexts(), IsSupersetOf({"Classic", "Computer", "Easy", "Red", "Take turns"}));
    Go({"playitem_difficulty", "difficulty_normal", "playitem_piece_color", "piece_color_black",
        "playitem_go_first", "go_first_black", "continue", "BambooGarden", "start"});
    ASSERT_TRUE(ComesToGame());
    EXPECT_EQ(runtime->scenes.ActiveName(), "BambooGarden");
    // A move of Black's cannon from the opening position. It is accepted only if Black is the
    // player's colour and moves first.
    Play("h7e7");
    AwaitTurn();
    // Red has moved once, in reply. A count of 2 would mean that Red had also opened the game.
    EXPECT_EQ(log.Count("OnMoveMade: Red"), 1);

    LeaveGame();
    // The intro belongs to the launch and is not repeated on the way back from a game.
    EXPECT_FALSE(IsShown("Intro"));

    Reopen();
    Go({"home_play"});
    EXPECT_THAT(SettledTexts(), IsSupersetOf({"Normal", "Black", "Always Black"}));
    // No level is picked this time: the garden has to come from what was saved.
    Go({"continue", "start"});
    Outside().CloseAd();
    ASSERT_TRUE(ComesToGame());
    EXPECT_EQ(runtime->scenes.ActiveName(), "BambooGarden");
}

TEST_F(Menu, TheIntroTakesTwoSecondsAndADebugBuildHasNone) {
    for (const bool isDebugBuild : {false, true}) {
        options.application.isDebugBuild = isDebugBuild;
        Reopen();
        // The clock starts with the launch, so its reading when the home panel appears is the
        // length of the intro.
        EXPECT_NEAR(runtime->clock.Time(), isDebugBuild ? 0 : 2, 0.1);
    }
}

TEST_F(Menu, AdsComeFromTheSecondRunOn) {
    options.application.platform = Platform::DevicePlatform::Android;
    Reopen();
    Go({"home_play", "continue"});
    Run(1);
    // Nothing is even requested during the first run, although the gallery has been opened.
    EXPECT_THAT(Outside().requestedUnits, IsEmpty());

    Reopen();
    EXPECT_THAT(Outside().requestedUnits, ElementsAre("android-banner-menu", "android-ins-menu"));
    // Leaving the gallery has to cancel a banner that is still to come, not just hide one that is
    // there.
    Go({"home_play", "continue", "back"});  // Back before the banner is due.
    Run(1);
    EXPECT_EQ(Outside().visibleBanners, 0);
    Go({"continue"});
    Run(1);
    EXPECT_EQ(Outside().visibleBanners, 1);

    // The scripted ad covers nothing, so the buttons stay within reach.
    Go({"start", "start", "back"});
    EXPECT_EQ(Outside().visibleBanners, 0);
    EXPECT_EQ(Outside().adsShown, 1);
    // The game waits for the ad to be closed, however long that takes.
    EXPECT_FALSE(ComesToGame());
    Outside().CloseAd();
    Run(2.4f);
    EXPECT_EQ(CountShown("LoadingScreen"), 1);
    EXPECT_THAT(OpenPanels(), IsEmpty());
    EXPECT_TRUE(ComesToGame());
}

TEST_F(Menu, TheDarkGameHasThreeDifficultiesAndTwoPlayersHaveNone) {
    Open();
    Go({"home_play", "playitem_difficulty", "difficulty_master", "playitem_game_mode",
        "game_mode_darkchess"});
    // Changing to the dark game brings Master down to the strongest level on offer there, Good,
    // which is saved as 2.
    EXPECT_EQ(runtime->saveData.Load(PrefKeys::difficulty, -1), 2);
    Go({"playitem_difficulty"});
    EXPECT_THAT(SettledTexts(), testing::AllOf(Contains("Good"), Not(Contains("Hard"))));
    Go({"back", "playitem_game_mode", "game_mode_classic", "playitem_opponent", "opponent_human"});
    // Going back to the classic game does not bring the earlier choice back.
    EXPECT_EQ(Choices().difficulty, GameData::Difficulties::Good);
    EXPECT_THAT(SettledTexts(), Not(Contains("Difficulty")));
    // With the computer as opponent again, the row returns with the full list, Grandmaster
    // included.
    Go({"playitem_opponent", "opponent_computer", "playitem_difficulty", "difficulty_grandmaster"});
}

TEST_F(Menu, SoundSwitchedOffStaysOffAfterARestart) {
    Open();
    // The settings share one picker, so the same "setting_abstract_off" button answers for
    // whichever setting was opened last.
    Go({"home_settings", "setting_move_idea", "setting_abstract_off", "setting_switch_camera_2p",
        "setting_abstract_off", "setting_sound", "setting_abstract_off"});
    EXPECT_TRUE(runtime->audio.IsPaused());
    EXPECT_EQ(log.Count("MenuSettings: Sound enabled: False"), 1);
    EXPECT_FALSE(runtime->saveData.Load(PrefKeys::setting_move_idea, true));
    EXPECT_FALSE(runtime->saveData.Load(PrefKeys::setting_rotate_camera_2p, true));

    Relaunch();
    // The list of sounds is the test's own and still holds those from before the relaunch.
    sounds.clear();
    StartGame();
    LeaveGame();
    Go({"home_settings"});
    EXPECT_THAT(SettledTexts(), Contains("Off").Times(3));
    EXPECT_THAT(sounds, IsEmpty());

    Go({"setting_sound", "setting_abstract_on"});
    Reopen();
    Go({"home_play"});
    EXPECT_THAT(sounds, Not(IsEmpty()));
}

TEST_F(Menu, ASolvedPuzzleKeepsItsMarkAndLeavesThePlayOptionsAlone) {
    Open();
    // Sets an option that differs from the default, to see later that the puzzle has not touched
    // it.
    Go({"home_play", "playitem_piece_color", "piece_color_black", "back", "home_puzzles"});
    EXPECT_EQ(CountShown("Solved"), 0);
    // Opens one puzzle and goes back before choosing another, so the game has to take the latest
    // choice.
    Go({"puzzle_1", "back", "puzzle_2", "start"});
    ASSERT_TRUE(ComesToGame());
    EXPECT_EQ(Choices().difficulty, GameData::Difficulties::Grandmaster);
    // Buttons count from 1 and the list from 0, so "puzzle_2" is entry 1.
    Play(MateInOne(runtime->Shared<ChessPuzzleData>().puzzleFens[1]));
    // On the popup of a result this button shows the board again.
    Go({"resume"});
    LeaveGame();
    Go({"home_play"});
    // The puzzle ran with its own mode, strength and colour; these must not be left behind in the
    // options for ordinary play.
    EXPECT_EQ(Choices().gameMode, GameData::GameMode::Classic);
    EXPECT_EQ(Choices().player1Color, PieceColor::Black);

    // The mark is looked for after a new launch in another language, so it may depend neither on
    // memory nor on the translated texts.
    options.locale = "vi";
    Reopen();
    Go({"home_puzzles"});
    EXPECT_THAT(SettledTexts(), Contains(runtime->Shared<ChessPuzzleData>().puzzleNames[1]));
    EXPECT_EQ(CountShown("Solved"), 1);
    EXPECT_TRUE(Root().FindNamed("puzzle_2")->FindNamed("Solved"));
}

TEST_F(Menu, EveryPuzzleNumberHasOneSizeAtWhichThreeDigitsKeepASpaceClearOfTheRing) {
    constexpr float RING = 1.5f, SPACE = 8, SLACK = 0.05f;
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(800, 450)}) {
        SCOPED_TRACE(fmt::format("at {}x{}", screen.x, screen.y));
        Relaunch();
        // Set between the launch and the opening of the menu, so that the scene is laid out at
        // this size from the start.
        runtime->screen.size = screen;
        Open();
        Go({"home_puzzles"});
        const auto& items = Root().FindInChildren<App::Managers::MenuPuzzles>()->PuzzleItems;
        // Fewer than 100 puzzles would leave no number with three digits to measure.
        ASSERT_GE(items.size(), 100u);
        // The list lays out only the rows in sight: the first ones, and after scrolling the last.
        std::set<std::size_t> digitCounts;
        // leastMargin can start from smallest because that one is declared, and so set, just
        // before it.
        float smallest = std::numeric_limits<float>::max(), largest = 0, leastMargin = smallest;
        const auto measure = [&] {
            for (const auto& item : items) {
                Platform::Text& number = *item->txtIndex;
                const float disc = RectOf(*number.Object().Parent()).frame.Size().x;
                // Rows out of sight have not been laid out and have no width yet.
                if (disc <= 0) continue;
                const Base::Rect lines = number.Extent();
                // Height divided by line height gives the size of the letters, which makes numbers
                // in different rows comparable.
                const float em = lines.Size().y / number.lineHeight;
                digitCounts.insert(number.text.size());
                smallest = std::min(smallest, em);
                largest = std::max(largest, em);
                // Space between the disc's left edge and the first digit: half of what the disc
                // has over the text's box, plus the indent of the line within that box. A disc of
                // 60 with a box of 40 and an indent of 2 gives 10 + 2 = 12, well over the 9.45
                // asked for below.
                leastMargin = std::min(leastMargin, (disc - number.Rect().frame.Size().x) / 2 + lines.min.x);
            }
        };
        measure();
        // The wheel works on what lies under the pointer, so the pointer is put over the list.
        hand.mousePosition = runtime->screen.size * 0.5f;
        while (!IsShown(fmt::format("puzzle_{}", items.size()))) {
            hand.wheel = -3;
            Step();
            ASSERT_LT(runtime->clock.Time(), 120) << "the list does not scroll to its end";
        }
        Run(1);
        measure();

        // Shows that the two measurements together have met numbers of each length; otherwise the
        // limits below could hold without a three-digit number.
        EXPECT_THAT(digitCounts, ElementsAre(1, 2, 3));
        EXPECT_NEAR(smallest, largest, SLACK);
        EXPECT_GE(leastMargin, RING + SPACE - SLACK);
    }
}

TEST_F(Menu, NoSavedValueStartsABrokenGame) {
    // Values below, just beyond and far beyond the lists. For the difficulty 2 is a real choice,
    // Good, which is why the check further down allows anything up to it.
    for (const int value : {-1, 2, 6, 1'000'000}) {
        Relaunch();
        for (const auto key : {PrefKeys::game_mode, PrefKeys::opponent, PrefKeys::difficulty,
                               PrefKeys::player1_color, PrefKeys::setting_sound}) {
            runtime->saveData.Save(key, value);
        }
        // Doubled, these two become -2, 4, 12 and 2,000,000.
        runtime->saveData.Save(PrefKeys::go_first, 2 * value);
        runtime->saveData.Save(PrefKeys::level_select, 2 * value);
        Open();
        Go({"home_play", "continue", "start"});
        Outside().CloseAd();
        ASSERT_TRUE(ComesToGame()) << value;
        EXPECT_EQ(runtime->scenes.ActiveName(), "TeaRoom");
        EXPECT_EQ(Choices().gameMode, GameData::GameMode::Classic);
        EXPECT_LE(Choices().difficulty, GameData::Difficulties::Good);
        // A move of Red's cannon, accepted only if the player is Red and begins. Colour and first
        // move have thus fallen back to usable values too.
        Play("h2e2");
        AwaitTurn();
        EXPECT_EQ(State().moveNumber, 2) << value;
    }
}

TEST_F(Menu, ASavedDifficultyIsHeldToTheListOfTheSavedMode) {
    // The dark game offers nothing above Good, so a stronger one saved with it gives way to the default,
    // which is also what its button shows.
    for (const auto difficulty : {GameData::Difficulties::Hard, GameData::Difficulties::Grandmaster}) {
        // The values are saved after the launch and before the menu opens, as if an earlier run
        // had left them.
        Relaunch();
        runtime->saveData.Save(PrefKeys::game_mode, GameData::GameMode::Dark);
        runtime->saveData.Save(PrefKeys::difficulty, difficulty);
        Open();
        Go({"home_play"});
        EXPECT_THAT(SettledTexts(), testing::AllOf(Contains("Dark chess"), Contains("Easy"),
                                                   Not(Contains("Hard")), Not(Contains("Grandmaster"))));
        Go({"continue", "start"});
        Outside().CloseAd();
        ASSERT_TRUE(ComesToGame());
        EXPECT_EQ(Choices().gameMode, GameData::GameMode::Dark);
        EXPECT_EQ(Choices().difficulty, GameData::Difficulties::Easy);
        // The saved number is replaced as well, 0 being Easy, so the button, the game and the next
        // launch agree.
        EXPECT_EQ(runtime->saveData.Load(PrefKeys::difficulty, -1), 0);
    }

    // In the classic game the same strength is on offer, and its button shows it as soon as that mode is
    // chosen.
    Relaunch();
    runtime->saveData.Save(PrefKeys::game_mode, GameData::GameMode::Dark);
    // Nothing is opened or started in the dark game here before the mode changes, so the saved
    // strength is still there to be taken up.
    runtime->saveData.Save(PrefKeys::difficulty, GameData::Difficulties::Grandmaster);
    Open();
    Go({"home_play", "playitem_game_mode", "game_mode_classic"});
    EXPECT_THAT(SettledTexts(), testing::AllOf(Contains("Grandmaster"), Not(Contains("Easy"))));
    Go({"continue", "start"});
    Outside().CloseAd();
    ASSERT_TRUE(ComesToGame());
    EXPECT_EQ(Choices().gameMode, GameData::GameMode::Classic);
    EXPECT_EQ(Choices().difficulty, GameData::Difficulties::Grandmaster);
}

TEST_F(Menu, HoweverFastThePlayerPressesOnePanelIsOpen) {
    // A fixed seed repeats the same presses in each run, so a failure can be followed up.
    Base::Random random(7);
    // Asks the animator and not IsShown, because a panel that is leaving can still be seen while
    // the next one comes in.
    const auto isIn = [this](const char* panel) {
        return Root().FindNamed(panel)->Get<Platform::Animator>().IsInState(Platform::Animator::IN);
    };
    Open();
    for (int press = 0; press < 1500; ++press) {
        // Any button that can be seen, even on a panel that is coming or going, and often more than once.
        std::vector<glm::vec2> buttons;
        for (const auto& element : runtime->ui.Elements()) {
            if (element.rect->Object().Find<Platform::Button>()) buttons.push_back(element.bounds.Center());
        }
        // Positions are collected anew for each press, as the panels move and change under the
        // pointer.
        const glm::vec2 at = buttons.at(random.Range(0, static_cast<int>(buttons.size())));
        for (int again = random.Range(1, 4); again > 0; --again) {
            const auto* hit = runtime->ui.Raycast(at);
            // "start" would leave the menu for a game and end the experiment. The check is
            // repeated before each tap, since the one before may have put that button under the
            // pointer.
            if (hit && hit->Object().name == "start") break;
            Tap(at);
            ASSERT_EQ(std::ranges::count_if(PANELS, isIn), 1) << "after " << press << " presses";
        }
    }
    // Keeps the test from passing when nearly all presses miss, which would leave the first panel
    // open throughout.
    EXPECT_GT(sounds.size(), 150) << "too few presses were taken";
}

TEST_F(Menu, TheStoreButtonsShowOnlyWhereThereIsAStore) {
    Open();
    EXPECT_FALSE(IsShown("star") || IsShown("more"));

    options.application.platform = Platform::DevicePlatform::Android;
    Reopen();
    std::vector<std::string> opened;
    // Added after Reopen, to the runtime in which the menu now runs.
    runtime->application.OnOpenUrl.AddListener(*runtime,
                                               [&](const std::string& url) { opened.push_back(url); });
    Go({"star", "more"});
    EXPECT_THAT(opened,
                ElementsAre(testing::HasSubstr("/details?id="), testing::HasSubstr("/developer?id=")));
}

TEST_F(Menu, EveryScreenHoldsInBothLanguagesAtEverySize) {
    options.application.platform = Platform::DevicePlatform::Android;
    const auto lookAtPicker = [this](std::string_view option, std::string_view picker,
                                     std::string_view choice) {
        Press(option);
        ExpectNeatOnEveryScreen(picker);
        Press(choice);
    };
    for (const char* locale : {"en", "vi"}) {
        options.locale = locale;
        // Makes the next launch count as a later run, in which ads are shown.
        runtime->preferences.SetInt("appOpenCount", 1);
        // With an answer on record the consent form does not cover the intro. It is called up
        // below from the privacy panel instead.
        runtime->preferences.SetString("consent_answer", "declined");
        // Lifts the cap on full-screen ads that the first language's pass would otherwise leave
        // for the second.
        runtime->preferences.DeleteKey("recent_ins_ad_time");
        Relaunch();
        Content::InstallOnDeviceServices(*runtime);
        LoadScene("MenuScene");
        ExpectNeatOnEveryScreen("Intro");
        ExpectNeatOnEveryScreen("HomePanel");

        Go({"shield"});
        ExpectNeatOnEveryScreen("PrivacyPanel");
        Go({"privacy_ad_choice", "consent_accept", "back", "home_settings"});
        for (const char* setting : {"setting_sound", "setting_move_idea", "setting_switch_camera_2p"}) {
            lookAtPicker(setting, "SettingPicker", "back");
        }
        ExpectNeatOnEveryScreen("SettingsPanel");

        Go({"back", "home_puzzles"});
        while (!IsShown(fmt::format("puzzle_{}", runtime->Shared<ChessPuzzleData>().puzzleFens.size()))) {
            hand.mousePosition = runtime->screen.size * 0.5f;
            hand.wheel = -3;
            // Looks at the list after each turn of the wheel, so that every row is checked on its
            // way through, down to the last.
            ExpectNeatOnEveryScreen("PuzzlePanel");
            ASSERT_LT(runtime->clock.Time(), 120) << "the list does not scroll to its end";
        }

        Go({"back", "home_play"});
        lookAtPicker("playitem_game_mode", "PlayPicker", "game_mode_classic");
        // The computer is chosen before the difficulty, whose row is missing when two people play.
        lookAtPicker("playitem_opponent", "PlayPicker", "opponent_computer");
        lookAtPicker("playitem_difficulty", "PlayPicker", "difficulty_grandmaster");
        lookAtPicker("playitem_piece_color", "PlayPicker", "piece_color_black");
        lookAtPicker("playitem_go_first", "PlayPicker", "go_first_black");
        ExpectNeatOnEveryScreen("PlayPanel");
        lookAtPicker("playitem_opponent", "PlayPicker", "opponent_human");
        // The panel is checked a second time because it has one row fewer with a human opponent.
        ExpectNeatOnEveryScreen("PlayPanel");

        Go({"continue"});
        ExpectNeatOnEveryScreen("BannerAd");
        runtime->screen = {{2340, 1080}, {110, 60}, {110, 0}};
        // A moment for the layout to follow the change of screen.
        Run(0.05f);
        // The whole banner has to lie below the start button, where it can neither cover it nor
        // catch presses meant for it.
        EXPECT_LT(
            Root().FindNamed("BannerAd")->FindInChildren<Platform::Image>()->Rect().placement.Bounds().max.y,
            RectOf(*Root().FindNamed("start")).placement.Bounds().min.y);
        // The loading screen comes up only once the ad has been closed.
        Go({"start", "close"});
        ExpectNeatOnEveryScreen("LoadingScreen");
    }
}

}  // namespace
