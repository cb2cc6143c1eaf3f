/*
 * Checks the dark-chess evaluation, the search, the ban on repeating a move and the turn that
 * joins them. Scores are seen from Black's side, so Red prefers the lower ones. The search is held
 * to stored results from the start position and to a plain reference searcher over random games.
 * The referee remembers moves and says whether one is banned, the search leaves the banned move
 * out at the root, and the turn uses both to pick a move.
 */
#include "dark/search/search.h"

#include <gmock/gmock.h>

#include <set>

#include "base/random.h"
#include "dark/search/evaluation.h"
#include "dark/search/referee.h"
#include "dark/search/turn.h"
#include "diagram.h"

namespace Darkchess::ChessEngine {
namespace {

using enum Sanqo::Core::PieceColor;

TEST(DarkEvaluation, AddsMaterialSquaresAndTheAverageOfWhatIsStillHidden) {
    Position start = Position::NewInitStartPos();
    EXPECT_EQ(Evaluation::Evaluate(start), -440);
    // The new count lifts the average hidden value from 161 to 220. With 15 pieces hidden the
    // score rises by 15 * 59 = 885, from -440 to 445.
    start.rRookCount = 2;
    EXPECT_EQ(Evaluation::Evaluate(start), -440 + 15 * (220 - 161));

    EXPECT_EQ(Evaluation::Evaluate(Diagram("Ke0 kd9 Ra0")), -598);
    EXPECT_EQ(Evaluation::Evaluate(Diagram("Ke0 kd9 Ra1")), -608);
    EXPECT_EQ(Evaluation::Evaluate(Diagram("kd9 ae1")), 6000 + 180 + 120);

    EXPECT_EQ(Evaluation::DarkPieceAvgValue(2, 2, 2, 2, 2, 4), 60);
    EXPECT_EQ(Evaluation::DarkPieceAvgValue(2, 2, 2, 2, 2, 5), 0);
}

// Squares are numbered row by row from a9, nine to a row: {70, 7} is h2h9, as 70 = 7 * 9 + 7.
// Nodes are compared too, because a change in move order or cut-offs can leave move and score
// untouched and still show there.
TEST(DarkSearch, KeepsItsSignatureFromTheStartPosition) {
    const struct {
        PieceColor side;
        int depth;
        Move move;
        int score;
        int nodes;
    } cases[] = {
        {Red, 3, {70, 7}, -604, 2'873},
        {Black, 3, {33, 42}, -350, 2'145},
        {Red, 5, {70, 7}, -396, 657'914},
        {Black, 5, {33, 42}, -328, 87'687},
    };
    for (const auto& c : cases) {
        const SearchResult result = Search::GoDepth(Position::NewInitStartPos(), c.side, c.depth);
        EXPECT_EQ(result.BestMove(), c.move);
        EXPECT_EQ(result.BestEvaluate(), c.score);
        EXPECT_EQ(result.searchedNodes, c.nodes);
    }
}

// Alpha-beta with no short cuts: a copy of the position for every move and a full evaluation at every leaf.
struct PlainSearch {
    int plies;
    SearchResult result;

    // Alpha and beta are from the mover's side, but the value returned is from Black's, so sign
    // turns a child's value round: Red sees -604 as 604. The window is negated and swapped because
    // the opponent moves next.
    int Score(const Position& position, int depth, int alpha, int beta, PieceColor color) {
        if (depth == plies) return Evaluation::Evaluate(position);
        const int sign = color == Black ? 1 : -1;
        // Stands for no move searched, which means mate. Adding the depth makes a nearer mate
        // count for more: Black without moves at depth 1 gets 1 - 9000 = -8999.
        int best = -9000;
        for (const Move move : position.GenerateMoves(color)) {
            if (depth == 0 && position.IsSuicideMove(move)) continue;
            ++result.searchedNodes;
            Position next = position;
            next.MovePiece(move);
            const int value = Score(next, depth + 1, -beta, -alpha, color == Black ? Red : Black);
            // Only a strict improvement is noted, so the last entry is the best move, and among
            // equals the first one searched wins.
            if (depth == 0 && sign * value > best) {
                result.searchProgress.push_back(move);
                result.evaluations.push_back(value);
            }
            best = std::max(best, sign * value);
            alpha = std::max(alpha, best);
            if (alpha >= beta) break;
        }
        return sign * (best == -9000 ? depth - 9000 : best);
    }
};

TEST(DarkSearch, MatchesPlainAlphaBetaThroughWholeGames) {
    Base::Random random(2);
    for (int game = 0; game < 4; ++game) {
        Position position = Position::NewInitStartPos();
        std::array<std::string, 2> deals{"RRNNBBAACCPPPPP", "rrnnbbaaccppppp"};
        for (auto& deal : deals) random.Shuffle(deal);
        for (int ply = 0; ply < 120; ++ply) {
            const PieceColor color = ply % 2 == 0 ? Red : Black;
            PlainSearch plain{.plies = random.Range(1, 5)};
            plain.Score(position, 0, -9999, 9999, color);
            const SearchResult result = Search::GoDepth(position, color, plain.plies);
            ASSERT_EQ(result.searchProgress, plain.result.searchProgress);
            ASSERT_EQ(result.evaluations, plain.result.evaluations);
            ASSERT_EQ(result.searchedNodes, plain.result.searchedNodes);
            if (result.searchProgress.empty()) break;

            const Move move = result.BestMove();
            PieceEnum revealed = None;
            // A hidden piece gets its identity only when it moves, from the end of its side's
            // shuffled letters; until then both searches see just a dark piece. An open piece
            // passes None and uses up no letter.
            if (position.GetPiece(move.fromPos) == (color == Red ? RedDarkPiece : BlackDarkPiece)) {
                revealed = DarkchessUtils::PieceEnumFromChar(deals[ply % 2].back());
                deals[ply % 2].pop_back();
            }
            position.MoveDarkPiece(move.fromPos, move.toPos, revealed);
        }
    }
}

// Red's rook takes the soldier on a5, Black's last piece, which leaves Black without a move at ply
// 1. The second diagram exchanges the colours.
TEST(DarkSearch, ScoresASideWithoutMovesAsMatedAtThatPly) {
    EXPECT_EQ(Search::GoDepth(Diagram("Ke0 Ra0 pa5"), Red, 4).BestEvaluate(), 1 - 9000);
    EXPECT_EQ(Search::GoDepth(Diagram("ke9 ra9 Pa5"), Black, 4).BestEvaluate(), 9000 - 1);
}

TEST(DarkSearch, DropsSuicidesAndTheBannedMoveAtTheRoot) {
    // Stepping to e0 would face the other general on the open e-file, so only d0d1 survives.
    const Position oneWayOut = Diagram("Kd0 ke9");
    EXPECT_THAT(Search::GoDepth(oneWayOut, Red, 1).searchProgress, testing::ElementsAre(MoveOf("d0d1")));

    Search search;
    search.bannedMove = MoveOf("d0d1");
    const SearchResult banned = search.Go(oneWayOut, Red, 3, 0);
    EXPECT_TRUE(banned.searchProgress.empty());
    EXPECT_THROW(banned.BestMove(), std::out_of_range);

    EXPECT_TRUE(Search::GoDepth(oneWayOut, Red, 0).searchProgress.empty());
}

TEST(DarkSearch, AnswersWithTheFirstRootMoveWhenTimeIsUpAtOnce) {
    const SearchResult result = Search::GoTime(Position::NewInitStartPos(), Red, 1e-12f, 9);
    EXPECT_THAT(result.searchProgress, testing::ElementsAre(MoveOf("h2h9")));
    EXPECT_EQ(result.searchedNodes, 9);
}

TEST(DarkSearch, TellsItsListenerOfAnInterruptWithTheEmptyMove) {
    struct : Search::ISearchListener {
        std::vector<Move> heard;
        void OnSearchFinish(const SearchResult& result) override { heard.push_back(result.BestMove()); }
    } listener;
    Search search(&listener);
    // The request is used up by the first Go: the second one runs to its end and reports a real
    // move.
    search.needInterrupt = true;
    EXPECT_EQ(search.Go(Position::NewInitStartPos(), Red, 20, 0).BestEvaluate(), 0);
    search.Go(Position::NewInitStartPos(), Red, 3, 0);
    EXPECT_THAT(listener.heard, testing::ElementsAre(Move::EMPTY_MOVE, MoveOf("h2h9")));
}

TEST(DarkSearch, OpensWithAnyOfTheFivePushes) {
    Base::Random random(3);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(MoveText(Search().RandomFirstMove(i % 2 == 0 ? Red : Black, random).BestMove()));
    EXPECT_THAT(seen, testing::ElementsAre("a3a4", "a6a5", "c3c4", "c6c5", "e3e4", "e6e5", "g3g4", "g6g5",
                                           "i3i4", "i6i5"));
}

TEST(DarkSearch, ReportsItsProgressBestFirst) {
    const SearchResult result{{{54, 45}, {70, 7}}, {-10, -604}, 2873, 0.25};
    EXPECT_EQ(result.ToString(),
              "searchedNodes: 2873, timeElapsed: 0.25(s)\nbestmove: 70-7, maxEval: -604\nSearch progress:\n"
              "move: 70-7, eval: -604\nmove: 54-45, eval: -10\n");
}

TEST(DarkReferee, BansTheMoveBeforeTheLatestUnlessInCheck) {
    const Position quiet = Diagram("Ke0 kd9 Ra0");
    Referee referee;
    referee.UpdateRecentMove(Red, MoveOf("a0a1"));
    EXPECT_FALSE(referee.ShouldPreventRepeatMove(quiet, Red));

    // After a0a1 and a1a0, another a0a1 would continue the shuttle, so LastMove gives the move
    // before the latest, not a1a0.
    referee.UpdateRecentMove(Red, MoveOf("a1a0"));
    EXPECT_EQ(referee.LastMove(Red), MoveOf("a0a1"));
    EXPECT_TRUE(referee.ShouldPreventRepeatMove(quiet, Red));
    EXPECT_FALSE(referee.ShouldPreventRepeatMove(quiet, Black));
    EXPECT_FALSE(referee.ShouldPreventRepeatMove(Diagram("Ke0 kd9 Ra0 re5"), Red));
}

Move PlayTurn(const Position& position, const Referee& referee, int depth) {
    Search search;
    return Turn(position, referee, Red).Play(search, depth, 0).BestMove();
}

TEST(DarkTurn, ObeysTheBanUnlessNoOtherMoveIsLeft) {
    const Position freeRook = Diagram("Ke0 kd9 Ra0 ra5");
    EXPECT_EQ(PlayTurn(freeRook, {}, 2), MoveOf("a0a5"));
    EXPECT_NE(PlayTurn(freeRook, {.RedLastMove = MoveOf("a0a5")}, 2), MoveOf("a0a5"));
    // d0d1 is banned, yet the only other step is suicide, so the turn plays it all the same.
    EXPECT_EQ(PlayTurn(Diagram("Kd0 ke9"), {.RedLastMove = MoveOf("d0d1")}, 2), MoveOf("d0d1"));
}

// A search of depth 0 finds no move and BestMove would throw, so the turn has to search one ply at
// least.
TEST(DarkTurn, SearchesAtLeastOnePly) {
    EXPECT_EQ(PlayTurn(Diagram("Ke0 kd9 Ra0 ra5"), {}, 0), MoveOf("a0a5"));
}

}  // namespace
}  // namespace Darkchess::ChessEngine
