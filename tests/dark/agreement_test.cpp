// The board that players see and the position that the engine searches are separate code for one game.
#include <gmock/gmock.h>

#include <set>

#include "dark/model/dark_board.h"
#include "diagram.h"
#include "rules/notation_utils.h"

namespace Darkchess::ChessEngine {
namespace {

using Models::DarkBoard;

// Squares of both colours are asked, so the comparison also requires LegalMoves to return nothing
// for a piece of the other side.
std::set<std::string> LegalMovesOn(const DarkBoard& board, PieceColor color) {
    std::set<std::string> moves;
    for (const auto from : Sanqo::Core::ALL_SQUARES)
        if (board.GetPiece(from))
            for (const std::string& to : board.LegalMoves(from.Notation(), color))
                moves.insert(from.Notation() + to);
    return moves;
}

std::set<std::string> LegalMovesIn(const Position& position, PieceColor color) {
    std::set<std::string> moves;
    // The generator also yields moves that leave the own general in check, which the board's list
    // leaves out; they are dropped here to make the two comparable.
    for (const Move move : position.GenerateMoves(color))
        if (!position.IsSuicideMove(move)) moves.insert(MoveText(move));
    return moves;
}

// Plays 30 seeded random games on both models in step. Before each move or undo the legal moves
// and the check state must match, so a divergence is caught at the ply where it first shows.
TEST(DarkAgreement, BoardAndPositionAllowTheSameMovesThroughRevealsCapturesAndUndos) {
    int undos = 0, hiddenCaptures = 0, checks = 0;
    for (int seed = 0; seed < 30; ++seed) {
        Base::Random random(seed);
        const auto board = DarkBoard::NewGameBoard(random);
        Position position = Position::NewInitStartPos();
        std::vector<std::pair<Move, int>> history;
        PieceColor color = PieceColor::Red;
        for (int ply = 0; ply < 200; ++ply) {
            const auto moves = LegalMovesOn(*board, color);
            ASSERT_EQ(LegalMovesIn(position, color), moves) << "seed " << seed << ", ply " << ply;
            ASSERT_EQ(position.IsChecked(color), board->IsKingChecked(color));
            checks += position.IsChecked(color);
            if (moves.empty()) break;

            if (board->CanUndoMove() && random.Chance(0.2f)) {
                // An undo takes back two plies, the opponent's last move first and then the
                // mover's own. The same side is therefore to move again, and color stays as it is.
                for (const PieceColor side : {Opposite(color), color}) {
                    board->UndoMove(side);
                    position.UnmovePiece(history.back().first, history.back().second);
                    history.pop_back();
                }
                ++undos;
                continue;
            }

            const std::string text =
                *std::next(moves.begin(), random.Range(0, static_cast<int>(moves.size())));
            const Move move = MoveOf(text);
            const auto isHidden = [](int code) { return code == RedDarkPiece || code == BlackDarkPiece; };
            // The captured code has to be read before the position changes, because UnmovePiece
            // needs it to put the piece back.
            history.emplace_back(move, position.GetPiece(move.toPos));
            hiddenCaptures += isHidden(history.back().second);
            // The board holds the dealt pieces, so it moves first and its result tells the
            // position what was revealed. An ordinary mover has a letter too, hence the None
            // below.
            const char letter =
                Sanqo::Core::NotationUtils::PieceChar(*board->MakeMove(text.substr(0, 2), text.substr(2)));
            const bool reveals = isHidden(position.GetPiece(move.fromPos));
            position.MoveDarkPiece(move.fromPos, move.toPos,
                                   reveals ? DarkchessUtils::PieceEnumFromChar(letter) : None);
            color = Opposite(color);
        }
    }
    // Guards the test itself: if random play stopped producing undos, hidden captures or checks,
    // the comparisons above would pass while proving little.
    EXPECT_GT(std::min({undos, hiddenCaptures, checks}), 50) << "the games no longer cover what they should";
}

}  // namespace
}  // namespace Darkchess::ChessEngine
