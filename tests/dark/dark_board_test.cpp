/*
 * Tests the dark board's rules: how pieces are dealt face down, how they move and give check
 * before and after a reveal, and what can be undone. Most tests start from BareGenerals and place
 * single hidden pieces, where the template type is the kind that the square stands for and the
 * argument is the piece underneath. Moves then go through Play, which returns the piece, or
 * through Validate, which gives the verdict on a move.
 */
#include "dark/model/dark_board.h"

#include <gmock/gmock.h>

#include <set>

#include "rules/board.h"
#include "rules/board_queries.h"
#include "rules/enum_utils.h"
#include "rules/start_squares.h"

namespace Darkchess::Models {
namespace {

using namespace Sanqo::Core;
using enum Sanqo::Core::PieceColor;
using testing::ElementsAre;
using Testing::Play;
using Testing::Validate;

std::string Letters(const std::vector<PiecePtr>& pieces) {
    std::string letters;
    for (const PiecePtr& piece : pieces) letters += NotationUtils::PieceChar(*piece);
    return letters;
}

// The generals stand on different files, so they do not face each other and a test starts without
// a check.
DarkBoard BareGenerals() {
    DarkBoard board;
    board.SetRed<General>('e', 0);
    board.SetBlack<General>('d', 9);
    return board;
}

TEST(DarkBoard, DealsEachSideItsOwnSetFaceDown) {
    Base::Random random(7);
    // A copy of the generator in the same state, so that the deal can be repeated below. This
    // works because the loop draws Red before Black, the order that NewGameBoard must use as well.
    Base::Random replay = random;
    const auto board = DarkBoard::NewGameBoard(random);

    for (const PieceColor color : {Red, Black}) {
        std::vector<PiecePtr> dealt;
        for (const StartSquare& square : START_SQUARES) {
            const PiecePtr piece = board->GetPiece(square.columnLetter - 'a', square.Row(color));
            if (const DarkPiece* hidden = DarkPiece::From(piece)) dealt.push_back(hidden->ActualPiece);
        }
        EXPECT_EQ(Letters(dealt), Letters(DarkBoard::RandomPieces(color, replay)));
        // The order is random but the set is not: whatever the shuffle, the fifteen letters must
        // be those of the fixed deal.
        EXPECT_THAT(Letters(dealt),
                    testing::UnorderedElementsAreArray(Letters(DarkBoard::DebugRandomPieces(color))));
    }
    EXPECT_EQ(Letters(DarkBoard::DebugRandomPieces(Black)), "cbcrrnnbaappppp");
    EXPECT_EQ(board->GetKingSquare(Red), "e0");
    EXPECT_EQ(board->GetKingSquare(Black), "e9");
}

TEST(DarkBoard, AnyKindCanBeDealtToAnySquare) {
    Base::Random random(1);
    std::set<std::pair<BoardPos, PieceKind>> seen;
    for (int deal = 0; deal < 200; ++deal) {
        const auto board = DarkBoard::NewGameBoard(random);
        for (const BoardPos square : ALL_SQUARES)
            if (const DarkPiece* hidden = DarkPiece::From(board->GetPiece(square)))
                seen.emplace(square, *hidden->ActualPiece->Kind());
    }
    // Thirty start squares hold hidden pieces, and each can hide six kinds, all but the general.
    // Even a kind with two pieces among fifteen misses a given square in all 200 deals with a
    // chance of only (13/15)^200, so a gap means a biased deal.
    EXPECT_EQ(seen.size(), 30 * 6);
}

TEST(DarkBoard, FaceDownPiecesMoveAsTheirSquaresSay) {
    Base::Random random(3);
    const auto board = DarkBoard::NewGameBoard(random);
    // While everything is face down, the legal moves must equal those of the ordinary opening,
    // whatever was dealt.
    for (const PieceColor color : {Red, Black})
        EXPECT_EQ(Testing::AllLegalMoves(*board, color),
                  Testing::AllLegalMoves(*Board::NewGameBoard(), color));

    EXPECT_EQ(Validate(*board, "d0c1", Red).Description, "Position c1 is NOT a valid area of Red DarkPiece");
    EXPECT_EQ(Validate(*board, "b0d1", Red).Description, "Not FREE PATH from b0 to d1 for Red DarkPiece.");
}

TEST(DarkBoard, OnlyTheFenTellsWhatAFaceDownPieceIs) {
    DarkBoard board = BareGenerals();
    board.SetBlackDarkPieceAs<Cannon>('b', 7, std::make_shared<Horse>(Black));
    const PiecePtr hidden = board.GetPiece(1, 7);
    EXPECT_EQ(hidden->Letter(), "D");
    // The letter is neither that of the square's cannon nor that of the horse underneath, so it
    // does not give the piece away. The FEN below does show the horse, as n on b7.
    EXPECT_EQ(NotationUtils::PieceChar(*hidden), 'r');
    EXPECT_EQ(EnumUtils::PieceEnumFromPiece(hidden.get()), PieceEnum::None);
    EXPECT_EQ(board.PositionFEN(), "3k5/9/1n7/9/9/9/9/9/9/4K4");
}

TEST(DarkBoard, FaceDownPiecesGiveCheckAsTheirSquaresSay) {
    DarkBoard board = BareGenerals();
    board.SetBlackDarkPieceAs<Cannon>('e', 7, std::make_shared<Rook>(Black));
    board.SetRedDarkPieceAs<Rook>('a', 2, std::make_shared<Soldier>(Red));
    // The hidden piece on e7 acts as a cannon and has nothing to jump on the way to e0.
    EXPECT_FALSE(board.IsKingChecked(Red));

    // Moving to e2 provides the one piece that a cannon must jump, so Red would expose its own
    // general. The threat is reported as row, then column: e7 is (7, 4).
    const MoveValidation screen = Validate(board, "a2e2", Red);
    EXPECT_EQ(screen.MoveValidate, MoveValidateEnum::SuicideMove);
    EXPECT_EQ(screen.threatPosition, glm::ivec2(7, 4));
}

TEST(DarkBoard, RevealedAdvisersAndElephantsRoamAndGiveCheck) {
    // The fixed order "cbcrrnnbaappppp" puts an elephant at index 1 and an adviser at index 8.
    const std::vector<PiecePtr> pieces = DarkBoard::DebugRandomPieces(Red);
    DarkBoard board = BareGenerals();
    board.SetRedDarkPieceAs<Soldier>('c', 3, pieces[1]);
    board.SetRedDarkPieceAs<Rook>('c', 7, pieces[8]);

    EXPECT_EQ(NotationUtils::PieceChar(*Play(board, "c3c4")), 'B');
    EXPECT_EQ(board.GetPiece(2, 3), nullptr);
    // The soldier on b5 stands midway between c4 and a6 and blocks that jump. The elephant may
    // still go to e6, across the river.
    board.SetBlack<Soldier>('b', 5);
    EXPECT_THAT(board.LegalMoves("c4", Red), ElementsAre("a2", "e2", "e6"));

    EXPECT_EQ(NotationUtils::PieceChar(*Play(board, "c7c8")), 'A');
    EXPECT_THAT(board.LegalMoves("c8", Red), ElementsAre("b7", "d7", "b9", "d9"));
    // The adviser on c8 is outside the palace and attacks the general on d9 diagonally.
    EXPECT_TRUE(board.IsKingChecked(Black));
}

TEST(DarkBoard, ARevealCannotBeTakenBackButACaptureOfAFaceDownPieceCan) {
    DarkBoard board = BareGenerals();
    board.SetRedDarkPieceAs<Soldier>('a', 3, std::make_shared<Rook>(Red));
    board.SetBlackDarkPieceAs<Soldier>('a', 6, std::make_shared<Cannon>(Black));
    board.SetBlackDarkPieceAs<Soldier>('i', 6, std::make_shared<Horse>(Black));

    // CanUndoMove looks at the last two moves, and both must be free of reveals. After d9d8 it is
    // false because of a3a4, after e0e1 it is true, and i6i5 spoils the next two. The capture a4a6
    // turns up no piece of the mover's, so d8d9 makes an undo possible again.
    for (const char* move : {"a3a4", "d9d8", "e0e1", "i6i5", "a4a6", "d8d9"}) {
        Play(board, move);
        const bool bothOrdinary = move == std::string_view("e0e1") || move == std::string_view("d8d9");
        EXPECT_EQ(board.CanUndoMove(), bothOrdinary) << "after " << move;
    }
    board.UndoMove(Black);
    board.UndoMove(Red);
    // The captured piece comes back still face down, while the rook revealed earlier stays
    // revealed.
    EXPECT_EQ(board.GetPiece(0, 6)->ToString(), "Black DarkPiece");
    EXPECT_EQ(board.GetPiece(0, 4)->ToString(), "Red Rook");
}

}  // namespace
}  // namespace Darkchess::Models
