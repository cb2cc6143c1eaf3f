// The three sample scenes, played by pointer input.
#include <gmock/gmock.h>

#include <set>

#include "app_harness/app_test.h"
#include "rules/fen_utils.h"
#include "samples/dark_sample_game.h"
#include "samples/engine_demo.h"
#include "samples/sanqo_game.h"

namespace {

using namespace Platform;
using namespace Sanqo::Core;
using namespace Sanqo::Examples;
using Sanqo::Components::PieceMarker;
using Sanqo::Engine::EngineComponent;
using testing::Contains;

// Plays a scene as a person would, by clicks on squares and buttons, then looks at both the rules'
// model and the objects on screen. Open has to come first, since The and Touch need the scene's
// objects.
class SampleScenesTest : public Testing::AppTest {
protected:
    void Open(const char* scene) {
        Sanqo::Engine::ChessEngineNative::StopEngine();  // It outlives the runs of earlier tests.
        LoadScene(scene);
        Run(0.5f);
    }

    // Looks the component up afresh on each call, so it can be used again after another scene is
    // loaded. The open scene must have one, as the result is dereferenced.
    template <class T>
    T& The() const {
        return *Handle<T>(Root().FindInChildren<T>());
    }

    void Touch(BoardPos square) {
        Click(Camera::Main()->WorldToScreenPoint(The<FlatGame>().Board().GetPiecePosition(square)));
    }
    void Touch(std::string_view square) { Touch(BoardPos::FromNotation(square)); }

    // Taps both squares and waits until a person is to move again, or the game is over.
    void Play(std::string_view move) {
        Touch(move.substr(0, 2));
        Touch(move.substr(2));
        const FlatGame& game = The<FlatGame>();
        // A refused move leaves the same person to move, so the wait can end at once. A wait that
        // fails ends Play, not the test that called it.
        ASSERT_TRUE(RunUntil([&] {
            return game.IsGameEnd() || (game.AllowsMove() && !game.Opponent().IsActiveColorComputer());
        }));
        Step();
        ExpectObjectsMatchTheModel();
    }

    void ExpectObjectsMatchTheModel() const {
        const auto& board = The<FlatGame>().Board();
        // The count catches an object left behind by a captured piece, which the walk over the
        // squares would not meet.
        EXPECT_EQ(std::ssize(board.pieceParent->Children()), board.Model().CountPiece());
        for (const BoardPos square : ALL_SQUARES) {
            const PiecePtr piece = board.Model().GetPiece(square);
            const auto* view = board.GetPiece(square);
            ASSERT_EQ(view != nullptr, piece != nullptr) << square.Notation();
            if (!view) continue;
            EXPECT_EQ(view->Color(), piece->Color());
            EXPECT_LT(glm::distance(view->Object().WorldPosition(), board.GetPiecePosition(square)), 1e-4f);
        }
    }

    // With no computer to answer, Play returns after each ply and a test can script both sides.
    void MakeItTwoPlayers() const { The<EngineComponent>().BlackPlayer = PlayerType::Human; }
    bool MarkerIsOn(std::string_view square) const {
        const glm::vec3 piece = The<FlatGame>().Board().GetPiecePosition(BoardPos::FromNotation(square));
        const PieceMarker& marker = The<PieceMarker>();
        // Position alone is not enough, since a faded marker may still rest on the square.
        return marker.SpriteView->color.a > 0.5f &&
               glm::distance(marker.Object().WorldPosition(), piece) < 0.1f;
    }
};

TEST_F(SampleScenesTest, TheClassicBoardRefusesCapturesAndGetsAReply) {
    Open("SampleGame");
    const auto& board = The<FlatGame>().Board();
    // Tapping another piece of one's own moves the choice to it, and tapping that one again drops
    // it.
    Touch("a0");
    Touch("b2");
    EXPECT_TRUE(MarkerIsOn("b2"));
    Touch("b2");
    EXPECT_FALSE(MarkerIsOn("b2"));

    // The cannon has no screen between b2 and b7, so nothing changes. On the way to b9 the piece
    // on b7 is the screen; the computer's rook then takes back on b9, which leaves 30 of 32
    // pieces.
    Play("b2b7");
    EXPECT_EQ(board.BoardPositionFen(), FENUtils::DEFAULT_START_POS_FEN);

    Play("b2b9");
    EXPECT_EQ(log.Count("Next color: "), 2);
    EXPECT_EQ(board.Model().GetPiece(BoardPos::FromNotation("b9"))->ToString(), "Black Rook");
    EXPECT_EQ(board.Model().CountPiece(), 30);
    EXPECT_TRUE(MarkerIsOn("b9"));
}

TEST_F(SampleScenesTest, AClassicGameEndsInMateAndANewOneCutsAMoveShort) {
    Open("SampleGame");
    MakeItTwoPlayers();
    // At the end the cannon on e4 gives check over the one on e6. Blocking on e7 or e8 does not
    // help, as the blocker becomes a screen for the front cannon.
    for (const char* move : {"b2e2", "a9a8", "e2e6", "a8a7", "h2h4", "i9i8", "h4e4"}) Play(move);
    EXPECT_EQ(log.Count("Checkmate: Red Wins."), 1);
    EXPECT_THAT(VisibleTexts(), Contains("Red wins!"));

    Press("restart");
    Run(0.5f);
    // The restart comes without waiting for this move to finish. The two seconds after it give
    // anything left over time to show up on the new board.
    Touch("b2");
    Touch("b9");
    Press("restart");
    Run(2);
    EXPECT_EQ(The<FlatGame>().Board().BoardPositionFen(), FENUtils::DEFAULT_START_POS_FEN);
    EXPECT_EQ(The<EngineComponent>().GetActiveColor(), PieceColor::Red);
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
    ExpectObjectsMatchTheModel();
}

TEST_F(SampleScenesTest, ADarkPieceTellsNothingUntilItsMoveRevealsIt) {
    Open("DarkSampleGame");
    const auto& board = The<FlatGame>().Board();
    std::set<TextureRef> pictures;
    Root().ForEach<Sanqo::Components::PieceBehavior>(
        [&](auto& piece) { pictures.insert(piece.SpriteView->texture); });
    EXPECT_EQ(pictures.size(), 4U);  // Two backs and two generals.

    Play("a3a4");
    const BoardPos square = BoardPos::FromNotation("a4");
    EXPECT_THAT(log.Infos(), Contains("recentMove: a3a4" + board.Model().GetPiece(square)->Letter()));
    // The set holds the pictures from before the move, so a new one means that the piece has been
    // turned over.
    EXPECT_FALSE(pictures.contains(board.GetPiece(square)->SpriteView->texture));
    EXPECT_EQ(log.Count("Next color: "), 2);
}

TEST_F(SampleScenesTest, TheDarkMarkerShowsExactlyWhileAGeneralIsInCheck) {
    Open("DarkSampleGame");
    MakeItTwoPlayers();
    const FlatGame& game = The<FlatGame>();
    const BoardBase& model = game.Board().Model();
    int checks = 0;
    for (int ply = 0; ply < 400 && checks < 3 && !game.IsGameEnd(); ++ply) {
        const PieceColor side = game.Opponent().GetActiveColor();
        std::vector<std::string> moves;
        for (const BoardPos from : ALL_SQUARES) {
            for (const auto& to : model.LegalMoves(from.Notation(), side))
                moves.push_back(from.Notation() + to);
        }
        Play(runtime->random.Pick(moves));
        const bool inCheck = model.IsKingChecked(Opposite(side));
        checks += inCheck;
        // Compares both ways: the marker must be on a general in check and off one that is not.
        ASSERT_EQ(MarkerIsOn(model.GetKingSquare(Opposite(side)).value()), inCheck);
    }
    // Random play might bring no check, and the test would then have shown nothing.
    EXPECT_GT(checks, 0);
}

TEST_F(SampleScenesTest, ThePanelAnswersItsButtonsInOrder) {
    Open("EngineDemo");
    // Asking for a move before the engine has started gives the one warning; the same count at the
    // end shows that the presses in order added none.
    Press("demo_find_move");
    EXPECT_EQ(log.Warnings().size(), 1U);

    const std::pair<const char*, const char*> replies[] = {{"demo_start", "startok"},
                                                           {"demo_info", ".*Sanqo.*"},
                                                           {"demo_ready", "readyok"},
                                                           {"demo_new_game", "newgameok"},
                                                           {"demo_find_move", "([a-i][0-9]){2}"},
                                                           {"demo_make_move", "moveok"}};
    for (const auto& [button, reply] : replies) {
        Press(button);
        Run(0.5f);
        EXPECT_THAT(The<EngineDemo>().txtStatus->text, testing::MatchesRegex(reply));
    }
    EXPECT_EQ(log.Warnings().size(), 1U);
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
}

TEST_F(SampleScenesTest, ThePanelWaitsForTheBestMoveOfASearchThatHasEnded) {
    Open("EngineDemo");
    for (const char* button : {"demo_start", "demo_new_game"}) {
        Press(button);
        Run(0.5f);
    }
    // Each search ends within the frame of its press, and its move waits for a poll of the slot.
    const int pollFrames = Base::RoundToEven(EngineComponent::POLL_SECONDS / FRAME);
    // Tries each delay from none to a whole poll interval, so that IsReady can fall before or
    // after the poll that fetches the move. The move must be reported exactly once either way.
    for (int frames = 0; frames <= pollFrames; ++frames) {
        const int found = log.Count("OnBestMoveFound: ");
        Press("demo_find_move");
        for (int frame = 0; frame < frames; ++frame) Step();
        Press("demo_ready");
        Run(0.5f);
        EXPECT_EQ(log.Count("OnBestMoveFound: "), found + 1) << "IsReady came " << frames << " frames later";
    }
    EXPECT_GT(log.Count("IsReady skipped because the engine has a reply on its way"), 0);
}

TEST_F(SampleScenesTest, ThePanelSurvivesItsButtonsInAnyOrder) {
    constexpr std::array BUTTONS{"demo_info",     "demo_start",     "demo_ready",
                                 "demo_new_game", "demo_find_move", "demo_make_move"};
    Open("EngineDemo");
    for (int press = 0; press < 400; ++press) {
        Press(runtime->random.Pick(BUTTONS));
        // About three presses in ten are given time for a reply; the others are followed at once
        // by the next press, while a reply may be pending.
        if (runtime->random.Chance(0.3f)) Run(0.3f);
    }
    Run(0.5f);  // For the last reply, which holds back the next press until it has been shown.
    Press("demo_start");
    Press("demo_new_game");
    // Whatever state the random presses left, a start and a new game must still get their answer.
    EXPECT_TRUE(RunUntil([this] { return The<EngineDemo>().txtStatus->text == "newgameok"; }));
}

}  // namespace
