/*
 * Tests the position that the engine searches: move generation, check, reveals and bounds. Small
 * positions are drawn with Diagram and compared with expected squares. Random games compare the
 * fast generator with MovesByTestingEveryPair, which asks IsLegalMove about every pair of squares.
 * Order counts throughout, as captures must come before quiet moves.
 */
#include "dark/search/position.h"

#include <gmock/gmock.h>

#include <vector>

#include "base/random.h"
#include "diagram.h"

namespace Darkchess::ChessEngine {
namespace {

using enum Sanqo::Core::PieceColor;

// Takes the colour from the piece on the square and keeps the generator's order, so the expected
// strings depend on that order too.
std::string TargetsFrom(const Position& position, int from) {
    std::string targets;
    for (const Move move : position.GenerateMoves(position.isRedPiece(from) ? Red : Black))
        if (move.fromPos == from) targets += (targets.empty() ? "" : " ") + SquareText(move.toPos);
    return targets;
}

// The promised order, found the slow way.
std::vector<Move> MovesByTestingEveryPair(const Position& position, PieceColor color) {
    // Group 0 holds captures, and groups 1 to 4 the quiet moves of rooks, horses, cannons and all
    // other pieces, hidden ones included. Within a group, squares run from i0, number 89, down to
    // a9, number 0.
    std::array<std::vector<Move>, 5> groups;
    for (int from = SQUARE_COUNT - 1; from >= 0; --from) {
        if (color == Red ? !position.isRedPiece(from) : !position.isBlackPiece(from)) continue;
        // Shifts black codes onto the red ones. The rooks are 10 and 2, so the shift is 8 and a
        // black horse, 11, becomes 3.
        const int kind = position.GetPiece(from) - (color == Red ? 0 : BlackRook - RedRook);
        const int quietGroup = kind == RedRook ? 1 : kind == RedHorse ? 2 : kind == RedCannon ? 3 : 4;
        for (int to = SQUARE_COUNT - 1; to >= 0; --to)
            if (position.IsLegalMove(from, to))
                groups[position.GetPiece(to) != None ? 0 : quietGroup].push_back({from, to});
    }
    std::vector<Move> moves;
    for (const auto& group : groups) moves.insert(moves.end(), group.begin(), group.end());
    return moves;
}

TEST(DarkPosition, StartsWithTwoCapturesAndFortyTwoQuietMoves) {
    const MoveList moves = Position::NewInitStartPos().GenerateMoves(Red);
    std::string text;
    for (const Move move : moves) text += MoveText(move) + ' ';
    // The two captures are the hidden cannons on h2 and b2 jumping to h9 and b9, which is why they
    // lead the list.
    EXPECT_EQ(moves.size(), 44u);
    EXPECT_THAT(text, testing::StartsWith("h2h9 b2b9 i0i1 i0i2 h0i2 h0g2 g0i2 g0e2 f0e1 e0e1 d0e1 c0e2 c0a2 "
                                          "b0c2 b0a2 a0a1 a0a2 h2"));
    EXPECT_THAT(text, testing::EndsWith("i3i4 g3g4 e3e4 c3c4 a3a4 "));
}

TEST(DarkPosition, MovesEachPieceByItsKindOrItsStartSquare) {
    // A hidden piece moves by its start square, so one on c4 or a9, where no red piece starts, has
    // no move. The crowded cannon on b2 jumps b3 and takes b5 but not b6, and cannot take d2
    // without a piece between. A general may take the other along an open file, as d2 takes d9.
    const struct {
        const char* pieces;  // The first one moves.
        const char* targets;
    } cases[] = {
        {"Dd0", "e1"},
        {"df9", "e8"},
        {"Da3 pb3", "a4"},
        {"Db0 Pb1", "d1"},
        {"dc9 Pb8", "e7"},
        {"Db2 Pb3 pb5 pb6 pd2 Pa2 Pb1", "b5 c2"},
        {"Dc4", ""},
        {"Da9", ""},
        {"Aa5", "b4 b6"},
        {"Bc4 pd5", "e2 a2 a6"},
        {"Ni4 ph4 ph6", "h6 h2"},
        {"Pa4", "a5"},
        {"Pa5", "b5 a6"},
        {"Pi9", "h9"},
        {"pi4", "i3 h4"},
        {"Kd2 kd9", "d9 d1 e2"},
        {"kf7 Kf0 Pf3", "e7 f8"},
    };
    // Skipping the piece letter leaves the square of the first piece at the front of the text.
    for (const auto& c : cases)
        EXPECT_EQ(TargetsFrom(Diagram(c.pieces), Square(c.pieces + 1)), c.targets) << c.pieces;
}

// Moves are pseudo-legal and reveals optional, so this reaches what only a search reaches: captured
// generals and hidden pieces astray.
TEST(DarkPosition, GeneratesExactlyTheMovesThatTheMoveTestAccepts) {
    Base::Random random(1);
    for (int game = 0; game < 60; ++game) {
        Position position = Position::NewInitStartPos();
        for (int ply = 0; ply < 200; ++ply) {
            const PieceColor color = ply % 2 == 0 ? Red : Black;
            const MoveList moves = position.GenerateMoves(color);
            ASSERT_EQ(std::vector(moves.begin(), moves.end()), MovesByTestingEveryPair(position, color));
            const PieceColor other = Opposite(color);
            // Check is defined here as a generated move that lands on the general. A captured
            // general has no square, so no move matches and IsChecked must be false.
            const auto takesGeneral = [&](Move move) { return move.toPos == position.GeneralPos(other); };
            ASSERT_EQ(position.IsChecked(other), std::ranges::any_of(moves, takesGeneral));
            if (moves.empty()) break;
            const Move move = random.Pick(moves);
            const int mover = position.GetPiece(move.fromPos);
            // The letter is drawn without regard to what was revealed before, so a side may end up
            // with more than two rooks.
            const char letter = random.Pick(std::string_view(color == Red ? "RNBACPD" : "rnbacpd"));
            const bool hidden = mover == RedDarkPiece || mover == BlackDarkPiece;
            position.MoveDarkPiece(move.fromPos, move.toPos,
                                   hidden ? DarkchessUtils::PieceEnumFromChar(letter) : None);
        }
    }
}

TEST(DarkPosition, CountsFacingGeneralsAsCheck) {
    const Position open = Diagram("Ke0 ke9");
    EXPECT_TRUE(open.IsGeneralFace() && open.IsChecked(Red) && open.IsChecked(Black));

    const Position screened = Diagram("Ke0 ke9 Re4 pa4 pe6");
    EXPECT_FALSE(screened.IsGeneralFace() || screened.IsChecked(Red));
    // The soldier on e6 still separates the generals when the rook leaves the file. Without that
    // soldier, the same move exposes them to each other.
    EXPECT_FALSE(screened.IsSuicideMove(MoveOf("e4a4")));
    EXPECT_TRUE(Diagram("Ke0 ke9 Re4 pa4").IsSuicideMove(MoveOf("e4a4")));

    // With no general on the board there is no square to attack, so the rook gives no check.
    EXPECT_EQ(Diagram("ke9 re5").GeneralPos(Red), Position::INVALID_POS);
    EXPECT_FALSE(Diagram("ke9 re5").IsChecked(Red));
}

TEST(DarkPosition, CountsOnlyRealReveals) {
    Position position = Diagram("Da3 Dc3 da6");
    // A general is not among the pieces that can be hidden, so this letter reveals nothing: the
    // piece moves and stays face down.
    position.MoveDarkPiece(Square("a3"), Square("a4"), DarkchessUtils::PieceEnumFromChar('K'));
    EXPECT_EQ(position, Diagram("Da4 Dc3 da6"));

    position.MoveDarkPiece(Square("c3"), Square("c4"), DarkchessUtils::PieceEnumFromChar('B'));
    position.MoveDarkPiece(Square("a6"), Square("a5"), DarkchessUtils::PieceEnumFromChar('c'));
    Position expected = Diagram("Da4 Bc4 ca5");
    // Diagram only places pieces, so the counts of revealed pieces have to be filled in by hand
    // for the positions to be equal.
    expected.rElephantCount = expected.bCannonCount = 1;
    EXPECT_EQ(position, expected);
}

TEST(DarkPosition, RefusesWhatLiesOffTheBoard) {
    Position position = Diagram("Pa9 ri0");
    // Square 0 is a9 and 89 is i0, the two ends of the board, and both are occupied. Thus the
    // refusal must come from the target: -9 is a step forward off the top, and 90 a step sideways
    // past the end.
    EXPECT_FALSE(position.IsLegalMove(0, -9));
    EXPECT_FALSE(position.IsLegalMove(89, 90));
    EXPECT_THROW(position.MovePiece(89, 90), std::out_of_range);
    // A board has 90 squares, so a list of 91 is one too long.
    EXPECT_THROW(Position::NewCustomPosition(std::vector<int>(91)), std::out_of_range);
}

}  // namespace
}  // namespace Darkchess::ChessEngine
