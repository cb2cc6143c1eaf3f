// The board refuses what the player may not do and the engine referees what the board has done. If they ever
// disagreed, the game would wait for good.
#include <gmock/gmock.h>

#include "base/random.h"
#include "opponent/native_engine_fixture.h"
#include "opponent/position_line.h"
#include "opponent/ucci_commands.h"
#include "rules/board.h"
#include "rules/board_queries.h"
#include "rules/fen_utils.h"

namespace Sanqo::Engine {
namespace {

using namespace Core;
using Status = MoveStatusConstants;

// Repetitions and draws are for the engine alone to judge.
constexpr int JUDGED_BY_BOTH = Status::MOVE_CAPTURE | Status::MOVE_CHECK | Status::MOVE_MATE |
                               Status::MOVE_INCHECK | Status::MOVE_ILLEGAL;

int BoardsStatus(const Board& board, const std::string& move, PieceColor side) {
    const MoveValidation verdict = Testing::Validate(board, move, side);
    if (verdict.MoveValidate == MoveValidateEnum::InvalidMove) return Status::MOVE_ILLEGAL;
    if (verdict.MoveValidate == MoveValidateEnum::SuicideMove) return Status::MOVE_INCHECK;

    Board next = board;
    Testing::Play(next, move);
    return (verdict.CapturedOpponent ? Status::MOVE_CAPTURE : 0) |
           (next.IsKingChecked(Opposite(side)) ? Status::MOVE_CHECK : 0) |
           (next.HasAnyLegalMove(Opposite(side)) ? 0 : Status::MOVE_MATE);
}

// Every piece of that side, to every square.
std::vector<std::string> Attempts(const Board& board, PieceColor side) {
    std::vector<std::string> moves;
    for (const BoardPos from : ALL_SQUARES) {
        const PiecePtr piece = board.GetPiece(from);
        if (!piece || piece->Color() != side) continue;
        for (const BoardPos to : ALL_SQUARES) moves.push_back(NotationUtils::MoveString(from, to));
    }
    return moves;
}

class Agreement : public NativeEngineFixture {
protected:
    Agreement() {
        ChessEngineNative::StartEngine();
        ChessEngineNative::NewGame({}, false, true);
    }

    int EnginesStatus(const std::string& fen, std::span<const std::string> moves) {
        replies.clear();
        ChessEngineNative::SendUcciCommand(PositionLine(fen, moves));
        return std::stoi(replies.at(0).substr(UCCICommands::FEEDBACK_MOVE_STATUS.size()));
    }

    void CompareEveryAttempt(const Board& board, PieceColor side) {
        const std::string fen = FENUtils::GameFEN(board.PositionFEN(), side);
        for (const std::string& move : Attempts(board, side)) {
            const int expected = BoardsStatus(board, move, side);
            ASSERT_EQ(EnginesStatus(fen, {&move, 1}) & JUDGED_BY_BOTH, expected) << move << " in " << fen;
            mates += (expected & Status::MOVE_MATE) != 0;
            suicides += expected == Status::MOVE_INCHECK;
        }
    }

    int mates = 0;
    int suicides = 0;
};

TEST_F(Agreement, OnEveryMoveCheckAndMateOfRandomGames) {
    constexpr int GAMES = 10;
    constexpr std::size_t MAX_PLIES = 160;

    for (int seed = 1; seed <= GAMES; ++seed) {
        Base::Random random(seed);
        const auto board = Board::NewGameBoard();
        PieceColor side = seed % 2 ? PieceColor::Red : PieceColor::Black;
        const std::string start = FENUtils::GameFEN(board->PositionFEN(), side);

        std::vector<std::string> game;
        for (; game.size() < MAX_PLIES && board->HasAnyLegalMove(side); side = Opposite(side)) {
            ASSERT_NO_FATAL_FAILURE(CompareEveryAttempt(*board, side));
            game.push_back(random.Pick(Testing::AllLegalMoves(*board, side)));
            ASSERT_EQ(EnginesStatus(start, game) & JUDGED_BY_BOTH, BoardsStatus(*board, game.back(), side))
                << PositionLine(start, game);
            Testing::Play(*board, game.back());
        }
    }
    EXPECT_GT(mates, 0);
    EXPECT_GT(suicides, 0);
}

TEST_F(Agreement, HoldsInAGameTooLongForOneLine) {
    // Both sides shuffle a rook for longer than a line can hold, with a capture half way to keep the engine's
    // history from filling. The last move is mate only if every earlier one has been taken into account.
    std::vector<std::string> game{"a1a2", "e9e1" /* refused */, "i5i4"};
    const auto shuffle = [&] {
        for (int i = 0; i < 150; ++i) game.insert(game.end(), {"a2a3", "i4i5", "a3a2", "i5i4"});
    };
    shuffle();
    game.insert(game.end(), {"b6b8", "i4i3", "b8c8", "i3i5", "c8b8", "i5i4"});
    shuffle();
    game.emplace_back("a2a9");
    ASSERT_GT(game.size(), MAX_LINE_MOVES);

    const std::string start = "4k4/1c7/9/1R7/8r/9/9/9/R8/3K5 w";
    EXPECT_EQ(EnginesStatus(start, game) & JUDGED_BY_BOTH, Status::MOVE_CHECK | Status::MOVE_MATE);
    EXPECT_THAT(PositionLine(start, game), testing::Not(testing::HasSubstr(start)));
}

}  // namespace
}  // namespace Sanqo::Engine
