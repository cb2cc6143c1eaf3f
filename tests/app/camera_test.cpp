// The game's camera as the player meets it.
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "app_harness/app_test.h"
#include "content/game/game_settings.h"
#include "content/set/dimensions.h"
#include "platform/storage/assets.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace Content;
using Platform::Camera;
using Platform::Key;
using Sanqo::Core::PieceColor;

struct GameView : Testing::AppTest {
    static glm::vec3 Eye() { return Camera::Main()->EyePosition(); }

    void NextView() {
        if (!IsShown("view")) Press("camera");
        Press("view");
        Run(1.2f);
    }

    // Lays every piece but the generals in the rows.
    void CaptureAll() {
        int counts[2] = {};
        for (const auto& piece : Board().PieceComponents()) {
            if (piece == Board().GeneralOfTeam(piece->Color())) continue;
            piece->AnimMoveCapturedPiece(
                Board().GetCapturedPosition(piece->Color(), counts[static_cast<int>(piece->Color())]++));
        }
        Run(1);
    }

    // Round the board, and round the top and the foot of every piece.
    std::vector<glm::vec3> Outline() const {
        std::vector<glm::vec3> points;
        for (const float x : {-BOARD_HALF_WIDTH, BOARD_HALF_WIDTH})
            for (const float z : {-BOARD_HALF_LENGTH, BOARD_HALF_LENGTH})
                for (const float y : {0.0f, TABLE_Y}) points.emplace_back(x, y, z);
        for (const auto& piece : Board().PieceComponents())
            for (int degrees = 0; degrees < 360; degrees += 30)
                for (const float y : {0.0f, PIECE_HEIGHT})
                    points.push_back(piece->Body->ToWorld(Base::FromEuler({0, degrees, 0}) *
                                                          glm::vec3(PIECE_RADIUS, y, 0)));
        return points;
    }
};

TEST_F(GameView, EveryViewFillsEveryScreenAndKeepsTheWholeSetClearOfTheButtons) {
    StartGame();
    Play("i0i1");
    AwaitTurn();  // Undo is on offer now.
    State().GameActions->OnOpponentThinking(true);
    CaptureAll();
    for (const glm::vec2 size : {glm::vec2(1280, 720), {1024, 768}, {2340, 1080}, {720, 1280}}) {
        runtime->screen.size = size;
        Step();
        for (int view = 0; view < 4; ++view) {
            SCOPED_TRACE(fmt::format("{}x{}, view {}", size.x, size.y, (view + 1) % 4));
            NextView();
            Base::Rect bounds{size, glm::vec2(0)};
            for (const glm::vec3 point : Outline()) {
                const glm::vec2 pixel = Camera::Main()->WorldToScreenPoint(point);
                bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
                const auto* covering = runtime->ui.Raycast(pixel);
                ASSERT_FALSE(covering) << covering->Object().name << " covers " << pixel.x << ", " << pixel.y;
            }
            EXPECT_TRUE(runtime->screen.SafeArea().Contains(bounds.min) &&
                        runtime->screen.SafeArea().Contains(bounds.max));
            const glm::vec2 share = bounds.Size() / size;
            EXPECT_GT(std::max(share.x, share.y), 0.8f);
        }
    }
}

TEST_F(GameView, OnlyTheRightButtonTheWheelAndFingersMoveIt) {
    StartGame();
    const glm::vec3 start = Eye();
    Drag({100, 300}, {400, 400});
    Tap({100, 300});
    Run(10);
    EXPECT_LT(glm::distance(Eye(), start), 1e-4f);
    EXPECT_FALSE(runtime->input.cursorLocked);

    // However hard it is pushed, it stays in the space that the scenery leaves free.
    for (const float wheel : {-50.0f, 50.0f}) {
        hand.wheel = wheel;
        Drag({100, 0}, {400, 3000}, Key::MouseRight);
        Run(2);
        EXPECT_LE(glm::length(Eye()), CAMERA_MAX_DISTANCE);
        EXPECT_NEAR(glm::degrees(std::asin(glm::normalize(Eye()).y)), CAMERA_MIN_PITCH + 3, 3);
    }
}

// A mouse turns the camera by the distance it goes, and a finger by a step in each frame that it moves.
TEST_F(GameView, ADragAcrossTheWholeScreenTurnsItHalfWayRound) {
    const auto yaw = [] { return glm::degrees(std::atan2(Eye().x, Eye().z)); };
    const auto swipe = [this](glm::vec2 from, glm::vec2 to, int frames) {
        hand.fingers = {{.id = 1, .position = from}};
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            hand.fingers[0].position =
                glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            Step();
        }
        hand.fingers.clear();
        Step();
    };
    StartGame();
    for (const glm::vec2 size : {glm::vec2(1280, 720), {720, 1280}, {2340, 1080}}) {
        runtime->screen.size = size;
        Step();
        const glm::vec2 from(0, size.y / 2), to(size.x, size.y / 2);
        // By mouse a sweep of a fifth of a second and a slow drag of four seconds; by finger, a sweep of half
        // a second.
        for (const auto& [frames, byFinger] : {std::pair(12, false), {240, false}, {30, true}}) {
            SCOPED_TRACE(
                fmt::format("{}x{}, {} frames by {}", size.x, size.y, frames, byFinger ? "finger" : "mouse"));
            const float before = yaw();
            byFinger ? swipe(from, to, frames) : Drag(from, to, Key::MouseRight, frames);
            Run(1);
            EXPECT_NEAR(std::abs(std::remainder(yaw() - before, 360.0f)), 180, 5);
        }
    }
}

// As a minimised window may report for a frame or two, in the middle of a drag.
TEST_F(GameView, AFrameWithoutASizeChangesNoTurn) {
    StartGame();
    const glm::vec3 start = Eye();
    hand.SetHeld(Key::MouseRight, true);
    Step();
    runtime->screen.size = glm::vec2(0);
    Run(0.05f);
    runtime->screen.size = {1280, 720};
    Run(0.05f);
    hand.SetHeld(Key::MouseRight, false);
    Run(1);
    EXPECT_LT(glm::distance(Eye(), start), 1e-4f);

    Drag({0, 360}, {1280, 360}, Key::MouseRight);
    Run(1);
    const glm::vec3 round = start - GameCamera().TargetPosition();
    EXPECT_NEAR(glm::distance(Eye(), start), 2 * std::hypot(round.x, round.z), 0.05f);  // Half way round.
}

TEST_F(GameView, GesturesOnThePausePopupDoNotReachIt) {
    StartGame();
    const glm::vec3 start = Eye();
    Press("pause");
    Run(1);
    hand.wheel = 3;
    Drag({100, 300}, {400, 400}, Key::MouseRight);
    Press("resume");
    Run(1);
    EXPECT_LT(glm::distance(Eye(), start), 1e-4f);
}

TEST_F(GameView, TheLockOutlivesTheSceneOnBothTheButtonAndTheCamera) {
    StartGame();
    Press("camera");
    Press("lock");
    StartGame();
    const glm::vec3 start = Eye();
    Drag({100, 300}, {400, 400}, Key::MouseRight);
    NextView();
    EXPECT_EQ(Eye(), start);

    Press("lock");
    EXPECT_FALSE(GameCamera().IsLocked());
}

TEST_F(GameView, AShakeAViewChangeAndTheLockButtonMayOverlap) {
    Choices().Opponent = Sanqo::Core::PlayerType::Human;
    for (const bool lock : {false, true}) {
        StartGame();
        Press("camera");
        Play("h2h9");
        Run(0.6f);
        EXPECT_TRUE(GameCamera().IsLocked());
        Press("view");
        if (lock) Press("lock");
        Run(4);
        EXPECT_EQ(GameCamera().IsLocked(), lock);
    }
}

// Between two people the camera stands at the seat of the side to move, once it has settled.
struct TwoPeopleView : GameView {
    TwoPeopleView() {
        Choices().Opponent = Sanqo::Core::PlayerType::Human;
        Outside().script.loadsFail = true;  // No ad holds a restart up.
    }

    PieceColor Seat() const {
        return Eye().z < GameCamera().TargetPosition().z ? PieceColor::Red : PieceColor::Black;
    }
    // Once the camera has settled.
    void ExpectSeatOfTheSideToMove() {
        ASSERT_NO_FATAL_FAILURE(AwaitTurn());
        EXPECT_EQ(Seat(), Engine().GetActiveColor());
        EXPECT_TRUE(std::isfinite(GameCamera().x) && std::isfinite(GameCamera().y));
    }
    void Restart() {
        const int games = State().gameCount;
        Press("pause");
        Press("restart");
        Press("yes");
        ASSERT_TRUE(RunUntil([&] { return State().gameCount > games; }));
    }
};

TEST_F(TwoPeopleView, EveryGameOpensFromTheSeatOfTheSideToMove) {
    using GoFirst = App::Data::GameData::GoFirstType;
    struct Case {
        PieceColor player1;
        GoFirst goFirst;
        int moves;  // In each game before the restart, so that the camera is left at one seat or the other.
    };
    const Case cases[] = {
        {PieceColor::Red, GoFirst::Alternative, 0},   {PieceColor::Red, GoFirst::Alternative, 2},
        {PieceColor::Black, GoFirst::Alternative, 1}, {PieceColor::Red, GoFirst::AlwaysBlack, 1},
        {PieceColor::Black, GoFirst::AlwaysRed, 1},
    };
    for (const auto& [player1, goFirst, moves] : cases) {
        Choices().player1Color = player1;
        Choices().goFirstType = goFirst;
        StartGame();
        for (int game = 1; game <= 3; ++game) {
            SCOPED_TRACE(fmt::format("{} as player 1, first move {}, {} moves, game {}", ToString(player1),
                                     static_cast<int>(goFirst), moves, game));
            ExpectSeatOfTheSideToMove();
            for (int move = 0; move < moves; ++move) {
                ASSERT_NO_FATAL_FAILURE(AwaitTurn());
                Play(AnyLegalMove());
            }
            ASSERT_NO_FATAL_FAILURE(AwaitTurn());
            ASSERT_NO_FATAL_FAILURE(Restart());
        }
    }
}

// The camera sets off for the next seat a quarter of a second after the turn arrives, and travels for most of
// a second; the board's move takes about half a second.
TEST_F(TwoPeopleView, AfterEveryMoveTheViewEndsAtTheSeatToMoveWhateverRanMeanwhile) {
    enum class Then { Reply, PressViewDuringTheMove, PressViewAfterTheTurnArrives };
    const std::pair<Then, float> moments[] = {
        {Then::Reply, 0},
        {Then::Reply, 0.05f},
        {Then::Reply, 0.1f},
        {Then::Reply, 0.3f},
        {Then::Reply, 0.6f},
        {Then::PressViewDuringTheMove, 0},
        {Then::PressViewDuringTheMove, 0.1f},
        {Then::PressViewDuringTheMove, 0.3f},
        {Then::PressViewDuringTheMove, 0.5f},
        {Then::PressViewAfterTheTurnArrives, 0.4f},
        {Then::PressViewAfterTheTurnArrives, 1.5f},
    };
    for (const auto& [then, seconds] : moments) {
        SCOPED_TRACE(fmt::format("{} after {} s", static_cast<int>(then), seconds));
        StartGame();
        Press("camera");
        Play("h2e2");
        if (then == Then::PressViewDuringTheMove) {
            Run(seconds);
            Press("view");
        }
        ASSERT_TRUE(RunUntil([this] { return Manager().CanStartMove(); }));
        Run(seconds);
        if (then == Then::Reply) {
            ClickSquare("h9");
            ClickSquare("g7");
        } else if (then == Then::PressViewAfterTheTurnArrives) {
            Press("view");  // On from Black's view to Black's view from above: the player's is the last
                            // request.
        }
        ExpectSeatOfTheSideToMove();
    }
}

// The lock keeps the camera where the player put it, turns that were due included.
TEST_F(TwoPeopleView, TheLockKeepsTheSeat) {
    StartGame();
    Press("camera");
    Press("lock");
    Play("h2e2");
    AwaitTurn();
    Run(1);
    EXPECT_EQ(Seat(), PieceColor::Red);
    Restart();
    AwaitTurn();
    EXPECT_EQ(Seat(), PieceColor::Red);
}

TEST_F(GameView, SettingsThatMakeNoSenseAreRefused) {
    const std::filesystem::path shipped = runtime->application.assetFolder / "data/camera.json";
    std::filesystem::create_directories(dataFolder.Path() / "data");
    runtime->application.assetFolder = dataFolder.Path();
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pitchLimits": [0, 80]})", "into the scenery"},
        {R"({"distanceLimits": [1.5, 9]})", "into the scenery"},
        {R"({"views": []})", "Black's view"},
        {R"({"zoomSeconds": 0})", "zoomSeconds"},
        {R"({"mouseTurnAcrossScreen": [180, 0]})", "mouseTurnAcrossScreen"},
    };
    for (const auto& [change, complaint] : cases) {
        auto settings = nlohmann::json::parse(Platform::ReadAsset(shipped));
        settings.merge_patch(nlohmann::json::parse(change));
        std::ofstream(dataFolder.Path() / "data/camera.json") << settings;
        EXPECT_THAT([this] { RegisterGameSettings(*runtime); },
                    testing::ThrowsMessage<Platform::AssetError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
