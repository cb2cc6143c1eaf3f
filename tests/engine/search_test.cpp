/*
 * Holds the evaluation, the exchange counter and the search to outside yardsticks: mirrored
 * boards, material counted by hand, mates found by trying everything, node limits, and endings
 * played out under the referee's rules. Positions come from FENs or from seeded random games, so a
 * failure can be repeated. The last test ties the search to a single node count.
 */
#include "engine/search/search.h"

#include "engine/evaluation/evaluation.h"
#include "engine/search/exchange.h"
#include "games.h"

namespace Sanqo::Classic {
namespace {

// A new Search for each call keeps one result from depending on another.
SearchResult Think(const Position& position, const SearchLimits& limits, const SearchOptions& options = {}) {
    return Search(MEBIBYTE).Run(position, limits, options);
}

// Whether the side to move can force mate within so many of its own moves, by trying everything.
bool ForcesMate(Position& position, int moves) {
    // Plays on the shared position and takes the move back, so the recursion leaves it as it was.
    const auto after = [&](Move move, const auto& test) {
        position.Make(move);
        const bool passed = test();
        position.Undo();
        return passed;
    };
    // all_of is true of an empty list, so a side without a legal reply has lost, in check or not.
    // With moves at 1, a single legal reply is enough to refute the mate.
    const auto everyReplyLoses = [&] {
        return std::ranges::all_of(LegalMoves(position), [&](Move reply) {
            return moves > 1 && after(reply, [&] { return ForcesMate(position, moves - 1); });
        });
    };
    return std::ranges::any_of(LegalMoves(position), [&](Move move) { return after(move, everyReplyLoses); });
}

// The board with the colours exchanged, or with left and right exchanged.
Board Reflected(const Board& board, bool colors) {
    Board image;
    for (const Square square : board.Occupied()) {
        const Piece piece = board.At(square);
        if (colors)
            image.Put(MakePiece(Opponent(ColorOf(piece)), KindOf(piece)), SeenBy(Black, square));
        else
            image.Put(piece, MakeSquare(FILE_COUNT - 1 - FileOf(square), RankOf(square)));
    }
    // A new board has Red to move. The turn is passed if the colours are exchanged and Red was to
    // move, or if only the wings are and Black was.
    if (colors == (board.SideToMove() == Red)) image.PassTurn();
    return image;
}

TEST(EngineEvaluation, FavoursNeitherColourNorWing) {
    ForRandomPositions(20, [](const Position& position) {
        const Board& board = position.GetBoard();
        // The side to move changes colour together with the pieces, so the values agree only if
        // the score is seen from that side.
        ASSERT_EQ(Evaluate(Reflected(board, true)), Evaluate(board)) << ToFen(board);
        ASSERT_EQ(Evaluate(Reflected(board, false)), Evaluate(board)) << ToFen(board);
    });
}

TEST(EngineEvaluation, KnowsLeadsThatDoNotWin) {
    const int rookAgainstAdvisers = Evaluate(ParseFen("3aka3/9/9/9/9/9/9/9/R8/3K5 w"));
    EXPECT_GT(rookAgainstAdvisers, 500);
    EXPECT_LT(Evaluate(ParseFen("2b1ka3/4a4/4b4/9/9/9/9/9/R8/3K5 w")), rookAgainstAdvisers / 3);
    EXPECT_LT(Evaluate(ParseFen("4k4/9/9/9/9/9/9/9/C8/3K5 w")), 100);
}

TEST(EngineExchange, CountsRecapturesAndScreens) {
    // In the second row the rook wins a horse for 450 and is lost for 1000, which makes -550. With
    // a second rook behind it, taking back costs Black a rook as well, and 450 stands. In the last
    // row the rook on i8 covers e8, so the general may not take back.
    const struct {
        std::string_view fen, move;
        int gain;
    } cases[] = {
        {"4k4/9/n8/9/9/R8/9/9/9/3K5 w", "a4a7", 450},
        {"r3k4/9/n8/9/9/R8/9/9/9/3K5 w", "a4a7", 450 - 1000},
        {"r3k4/9/n8/9/9/R8/R8/9/9/3K5 w", "a4a7", 450},
        // The rook was the cannon's screen.
        {"r3k4/9/n8/9/9/R8/C8/9/9/3K5 w", "a4a7", 450 - 1000},
        {"4k4/4a4/9/9/9/4R4/9/9/9/3K5 w", "e4e8", 170 - 1000},
        {"4k4/4a3R/9/9/9/4R4/9/9/9/3K5 w", "e4e8", 170},
    };
    for (const auto& [fen, move, gain] : cases) {
        // The function only answers yes or no, so yes at gain and no at gain + 1 pin down the
        // exact value.
        EXPECT_TRUE(ExchangeGainsAtLeast(ParseFen(fen), ParseMove(move).value(), gain)) << fen;
        EXPECT_FALSE(ExchangeGainsAtLeast(ParseFen(fen), ParseMove(move).value(), gain + 1)) << fen;
    }
}

TEST(EngineSearch, FindsEveryMateInTwoAndInventsNone) {
    Search search(MEBIBYTE / 16);
    int seen = 0, mates = 0;
    ForRandomPositions(8, [&](Position position) {
        // ForcesMate knows no draw rule, so positions close to the quiet-ply limit, where the two
        // could rightly differ, are passed over.
        if (++seen % 5 != 0 || position.Now().quietPlies > QUIET_PLY_LIMIT - 5) return;
        const bool mate = ForcesMate(position, 2);
        mates += mate;
        const SearchResult result =
            search.Run(position, {.depth = 4}, {.nullMove = false, .selective = false});
        // With a single legal move the search may stop early, so such positions are left out.
        // MATE_SCORE - 3 is a mate on the third ply, which is the second move of the side to move;
        // claiming one that ForcesMate did not find fails the test.
        if (LegalMoves(position).size() > 1 && (mate || result.score >= MATE_SCORE - 3)) {
            EXPECT_TRUE(mate && (result.score > MATE_THRESHOLD || result.depth < 4))
                << ToFen(position.GetBoard());
        }
    });
    // Guards against a sample with hardly a mate in it, which would prove little.
    EXPECT_GT(mates, 3);
}

TEST(EngineSearch, FindsTheShortMatesThatPruningHides) {
    const std::pair<const char*, const char*> cases[] = {
        {"n1b1ka3/3Ra3r/4b3n/r1p5p/9/9/P1P1C1P1P/2R6/9/N1BAKAB2 w", "c2d2"},
        {"1rbaka3/8n/n1N5b/2p5p/p3CC3/2c6/P3P1P1P/9/R8/2BAKAB2 w", "e5e4"},
        {"2bakab2/3r5/6nC1/n1pN1R1Rp/p8/6p2/4C1c1P/9/3rN4/1cBAKAB2 w", "d6e8"},
    };
    for (const auto& [fen, key] : cases)
        EXPECT_EQ(ToText(Think(Position(ParseFen(fen)), {.maximum = 150'000}).move), key) << fen;
}

TEST(EngineSearch, DoesNotLoseByPerpetualCheckOrChase) {
    // Red is lost on material, and would welcome a repetition if it were a draw.
    const struct {
        std::string_view fen, cycle;
    } cases[] = {
        {"4k4/R8/9/7nr/6p1p/9/9/4B4/4A4/2BK1A3 w", "a8a9 e9e8 a9a8 e8e9"},
        {"4k4/9/c8/9/9/1R7/8n/8r/4A4/3K1A3 w", "b4a4 a7b7 a4b4 b7a7"},
    };
    for (const auto& [fen, cycle] : cases) {
        Position position(ParseFen(fen));
        // After two rounds the first move of the cycle would start the third, at whose end the
        // referee gives Red the loss.
        PlayAll(position, Repeated(cycle, 2));
        for (const int depth : {1, 8})
            EXPECT_NE(ToText(Think(position, {.depth = depth}).move), cycle.substr(0, 4)) << fen;
    }
}

TEST(EngineSearch, KeepsToItsLimits) {
    const Position start(ParseFen(START_FEN));
    // The node count is polled at intervals, so the maximum is met within a tolerance. The planned
    // amount is softer and may be overrun, here to less than three times its size.
    EXPECT_NEAR(Think(start, {.maximum = 20'000}, {.pollInterval = 64}).nodes, 20'000, 200);
    EXPECT_LT(Think(start, {.planned = 20'000}).nodes, 60'000);
    // The only move that is not mated at once needs no thought.
    const SearchResult forced = Think(Position(ParseFen("4k4/9/9/9/9/9/9/9/r8/3K1R2r w")), {});
    EXPECT_LT(forced.depth, 6);
}

TEST(EngineSearch, WinsTheElementaryEndingsWithinTheDrawLimit) {
    Search search(4 * MEBIBYTE);
    for (const std::string_view fen : {
             "4k4/9/9/9/9/9/9/9/9/R2K5 w",      // Rook against the bare general,
             "3aka3/9/9/9/9/9/9/9/9/R2K5 w",    // against two advisers,
             "2b1k1b2/9/9/9/9/9/9/9/9/R2K5 w",  // and against two elephants.
             "4k4/9/9/9/9/9/9/9/9/1N1K5 w",     // A horse.
             "4k4/9/9/9/9/9/P8/9/9/3K5 w",      // A soldier.
             "4k4/9/9/9/9/9/9/1C7/9/3K1A3 w",   // A cannon with an adviser.
         }) {
        Position position(ParseFen(fen));
        int status = 0;
        // Draws and repetitions also rank above MATE, so the loop ends on them too, and the check
        // after it then fails.
        while (status < Status::MATE)
            status = PlayMove(position, search.Run(position, {.maximum = 50'000}).move);
        EXPECT_EQ(status & ~(Status::CHECK | Status::CAPTURE), Status::MATE) << fen;
        // The engine plays both sides, so the status alone does not tell who was mated.
        EXPECT_EQ(position.SideToMove(), Black) << fen;
    }
}

// Any change to the search or the evaluation changes this number; a refactoring must not.
TEST(EngineSearch, HasItsSignature) {
    Search search(MEBIBYTE);
    std::int64_t nodes = 0;
    for (const std::string_view fen :
         {START_FEN, std::string_view("r1baka3/c8/4b4/8R/3r5/p1P6/8P/2N2R3/4N4/c1BAKA3 w"),
          std::string_view("2b1kab2/4a4/9/8R/5P2P/p2p5/4r4/8B/4A4/3AK1B2 b")})
        nodes += search.Run(Position(ParseFen(fen)), {.depth = 11}).nodes;
    EXPECT_EQ(nodes, 87723);
}

}  // namespace
}  // namespace Sanqo::Classic
