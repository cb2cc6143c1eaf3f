// What the three-dimensional board and its pieces do with a tap, and how they show it.
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "app_harness/app_test.h"
#include "content/set/dimensions.h"
#include "content/sounds/sounds.h"
#include "game/data/pref_keys.h"

namespace {

using namespace Sanqo::Core;
using App::Components::PieceBehavior3D;
using testing::ElementsAre;

struct OnTheBoard : Testing::AppTest {
    // The test plays both sides, so no computer reply comes between its moves.
    OnTheBoard() { Choices().Opponent = PlayerType::Human; }

    const Content::Sounds& Clips() const { return runtime->Shared<Content::Sounds>(); }
    void ClickWorld(glm::vec3 point) { Click(Platform::Camera::Main()->WorldToScreenPoint(point)); }

    // Takes the face's local +z as the top of the character and turns it into the camera's space.
    // A y above 0.5 puts it within 60 degrees of the camera's up, which leaves room for a camera
    // that looks down at a slant.
    static bool ReadsUpright(const PieceBehavior3D& piece) {
        const glm::vec3 top = piece.FaceMesh->Object().WorldRotation() * glm::vec3(0, 0, 1);
        return (glm::inverse(Platform::Camera::Main()->Object().WorldRotation()) * top).y > 0.5f;
    }
};

TEST_F(OnTheBoard, TheSelectionMovesTogglesAndEndsWithAFailedMove) {
    StartGame();
    // Joins the squares of all outlined pieces, so an outline left behind shows up as "h2b0" where
    // "b0" is expected.
    const auto selected = [this] {
        std::string squares;
        for (const auto& piece : Board().PieceComponents()) {
            if (piece->OutlineHighlight->highlighted) squares += piece->BoardPos.Notation();
        }
        return squares;
    };
    // In order: Black's piece on Red's turn, a selection, a move of it to another piece, the same
    // piece again to clear it, an empty square with nothing selected, then b0 and the illegal
    // b0b1. The last tap leaves a0 selected for the tap on the frame to end.
    const std::pair<const char*, const char*> taps[] = {{"h7", ""}, {"h2", "h2"}, {"b0", "b0"}, {"b0", ""},
                                                        {"c2", ""}, {"b0", "b0"}, {"b1", ""},   {"a0", "a0"}};
    for (const auto& [square, expected] : taps) {
        Tap(ScreenPoint(square));
        EXPECT_EQ(selected(), expected) << square;
    }
    ClickWorld({0.47f, 0, 0});  // The frame.
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(log.Count("OnPieceMoveFailed - Target position is out of the bounds."), 1);
    EXPECT_TRUE(Manager().CanStartMove());
}

TEST_F(OnTheBoard, APieceBehindAPopupTakesNoTapUntilThatHasClosed) {
    StartGame();
    Press("pause");
    Run(1);
    ClickSquare("a0");
    EXPECT_FALSE(PieceOn("a0").IsSelecting());

    Press("resume");
    // This tap and the one 0.2 s later bracket the moment at which the board listens again.
    Run(0.1f);
    ClickSquare("e0");  // As soon as the second half of a double click.
    EXPECT_FALSE(PieceOn("e0").IsSelecting());
    Run(0.2f);
    ClickSquare("e0");
    EXPECT_TRUE(PieceOn("e0").IsSelecting());
}

TEST_F(OnTheBoard, CapturedPiecesRestOnTheTableAndTakeNoTaps) {
    StartGame();
    // Taken before the moves, because PieceOn finds a piece by its square and both of these are
    // captured on h9.
    const auto &horse = PieceOn("h9"), &cannon = PieceOn("h2");
    Play("h2h9 i9h9");
    AwaitTurn();
    EXPECT_THAT(sounds, ElementsAre(Clips().capture->name, Clips().capture->name));

    // The selection on a0 is the probe: a captured piece that took the tap, or let it through to
    // the board, would end or move it.
    ClickSquare("a0");
    for (const PieceBehavior3D* captured : {&horse, &cannon}) {
        const glm::vec3 foot = captured->Body->WorldPosition();
        EXPECT_NEAR(foot.y, Content::TABLE_Y, 1e-4);
        ClickWorld(foot + glm::vec3(0, Content::PIECE_HEIGHT * Content::PIECE_SCALE, 0));
        EXPECT_TRUE(PieceOn("a0").IsSelecting());
    }

    Press("undo");
    // Looks at every frame, since a dip through the board would be over by the time the pieces
    // rest. One undo brings back both captures.
    for (int frame = 0; frame < 100; ++frame, Step()) {
        if (cannon.BoardPos.HasMean()) {
            ASSERT_GE(cannon.Body->WorldPosition().y, -1e-4) << "through the board";
        }
    }
    EXPECT_EQ(Board().Board().CountPiece(), 32);
    EXPECT_EQ(Disagreement(), "");
}

TEST_F(OnTheBoard, ALongRowOfCapturedPiecesFoldsBackOnTopOfItself) {
    StartGame();
    // Sends the same piece to any place in a row, so no captures are needed. Each call waits for
    // the flight to end and returns a copy, so the order in which the two arguments below are
    // evaluated does not matter.
    const auto restingPlace = [this](PieceColor color, int index) {
        auto& piece = PieceOn("a0");
        piece.AnimMoveCapturedPiece(Board().GetCapturedPosition(color, index));
        Run(1);
        return piece.Body->WorldPosition();
    };
    const glm::vec3 onePieceUp(0, Content::PIECE_HEIGHT * Content::PIECE_SCALE, 0);
    // Both pairs add up to 18: the row turns at index 9 and comes back one piece higher, with 10
    // above 8 and 14 above 4.
    EXPECT_LT(glm::distance(restingPlace(PieceColor::Red, 10), restingPlace(PieceColor::Red, 8) + onePieceUp),
              1e-4f);
    EXPECT_LT(
        glm::distance(restingPlace(PieceColor::Black, 14), restingPlace(PieceColor::Black, 4) + onePieceUp),
        1e-4f);
}

TEST_F(OnTheBoard, WarningPulsesMayOverlapAndLeaveThePiecesAtTheirSize) {
    // The rook on e1 shields its general from the one on e9, so e1a1 is refused, and the general
    // and the attacker pulse.
    StartGameFrom("3kr4/9/9/9/9/9/9/9/4R4/4K4");
    const auto width = [this](const char* square) {
        return PieceOn(square).Object().local.scale.x / Content::PIECE_SCALE;
    };
    // Each new attempt starts while the pieces are still over 1.3 times their size. A pulse that
    // took that for the resting size would leave them enlarged at the end.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickSquare("e1");
        ClickSquare("a1");
        Run(0.45f);
        EXPECT_GT(width("e0"), 1.3f);
        EXPECT_GT(width("e9"), 1.3f);
    }
    Run(1);
    EXPECT_FLOAT_EQ(width("e0"), 1);
    EXPECT_FLOAT_EQ(width("e9"), 1);
    EXPECT_THAT(sounds, testing::AllOf(testing::SizeIs(3), testing::Each(Clips().refusal->name)));
}

TEST_F(OnTheBoard, ACheckFlashesTheGeneralAndFlashesMayOverlap) {
    StartGameFrom("3k5/9/9/9/9/9/9/9/R8/5K3");
    Play("a1d1");
    Run(0.6f);
    auto& general = PieceOn("d9");
    EXPECT_GT(general.OutlineHighlight->overlay, 0.8f);
    // Starts a second flash while the first still shows, and the overlay must still come back to
    // exactly zero.
    general.AnimHit();
    Run(1);
    EXPECT_EQ(general.OutlineHighlight->overlay, 0);
}

TEST_F(OnTheBoard, OnlyOneStepMovesSlideAndAboutThreeInTen) {
    StartGame();
    const auto slidesOf = [this](bool moveNear) {
        sounds.clear();
        // No frame runs between the calls, as the sound is chosen when the move starts.
        for (int move = 0; move < 500; ++move) PieceOn("a0").AnimMovePiece({0, 0, 0}, moveNear);
        return std::ranges::count(sounds, Clips().slide->name);
    };
    EXPECT_EQ(slidesOf(false), 0);
    // Three in ten of 500 is 150, with a standard deviation of about 10, so 35 either way leaves
    // room for chance.
    EXPECT_NEAR(slidesOf(true), 150, 35);
}

TEST_F(OnTheBoard, CharactersReadUprightForWhoeverIsToMove) {
    StartGame();
    EXPECT_TRUE(ReadsUpright(PieceOn("e0")) && ReadsUpright(PieceOn("e9")));
    Play("h2e2");
    AwaitTurn();
    // Black is to move now, so the camera has gone half way round, and the characters have to turn
    // with it.
    EXPECT_NEAR(GameCamera().x, 180, 1e-3);
    EXPECT_TRUE(ReadsUpright(PieceOn("e0")) && ReadsUpright(PieceOn("e9")));

    // With the camera still, the two sit on either side of the device.
    runtime->saveData.Save(App::Data::PrefKeys::setting_rotate_camera_2p, false);
    StartGame();
    Play("h2e2");
    AwaitTurn();
    EXPECT_TRUE(ReadsUpright(PieceOn("e0")));
    // Seen from Red's side, where the camera has stayed, Black's general faces its own player.
    EXPECT_FALSE(ReadsUpright(PieceOn("e9")));
}

}  // namespace
