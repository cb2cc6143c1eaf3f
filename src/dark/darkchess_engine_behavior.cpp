/*
 * Keeps one game of dark chess and lets a search find moves for it. Go starts the search on a
 * thinking thread, Poll takes a finished result, and Report passes its move to the listener.
 * Reporting does not play the move: the position, the turn and the referee's record change when
 * MakeMove is called. LastMove keeps one move per colour, which is as much as UndoMove can take
 * back.
 */
#include "dark/darkchess_engine_behavior.h"

#include <stdexcept>
#include <stop_token>

#include "base/log_utils.h"
#include "dark/search/turn.h"
#include "platform/scene/runtime.h"
#include "rules/notation_utils.h"

namespace Darkchess::ChessEngine {
namespace {

using Sanqo::Core::BoardPos;
using Sanqo::Core::NotationUtils;
using TolkCommon::Utils::LogUtils;

constexpr std::string_view CLASS_NAME = "DarkchessEngineBehavior";
// Where a revealing move carries the piece's letter.
constexpr std::size_t LETTER_INDEX = 4;

int IndexOf(std::string_view squareText) {
    const BoardPos square = BoardPos::FromNotation(squareText);
    if (!square.IsOnBoard()) throw std::out_of_range(fmt::format("\"{}\" is not a square", squareText));
    return DarkchessEngineBehavior::ConvertBoardRowColToIndex(square.row, square.column);
}

BoardPos SquareOf(int index) {
    const glm::ivec2 rowCol = DarkchessEngineBehavior::ConvertBoardIndexToRowCol(index);
    return {rowCol.x, rowCol.y};
}

}  // namespace

void DarkchessEngineBehavior::StartEngine() {
    LogUtils::Log(CLASS_NAME, "StartEngine");
    StartPolling();
}

void DarkchessEngineBehavior::NewGame(PieceColor startColor, std::string_view, bool, bool) {
    LogUtils::Log(CLASS_NAME, "newGame");
    // A move found for the last game must not be played in this one.
    currentThinkingThread.End();
    // Cleared after the thread has ended, or a late result could still slip in.
    searchResult.Clear();

    positions = Position::NewInitStartPos();
    referee = {};
    lastMoveRed = lastMoveBlack = {};
    ActiveColor = startColor;
    // Black's moves add one to the count. Starting at 0 when Black begins makes it 1 at Red's
    // first move in either case, which IsFirstTurn relies on.
    turnCount = startColor == PieceColor::Red ? 1 : 0;
    if (ChessEngineListener) ChessEngineListener->OnNewGame(startColor);
}

void DarkchessEngineBehavior::SetStrength(PieceColor color, int strength) {
    (color == PieceColor::Black ? BlackSearchTimeLimit : RedSearchTimeLimit) =
        ThinkingTimeForStrength(strength);
}

// Red's first move of a game, and Black's when Black begins.
bool DarkchessEngineBehavior::IsFirstTurn() const {
    return turnCount == (ActiveColor == PieceColor::Red ? 1 : 0);
}

void DarkchessEngineBehavior::Go() {
    interrupted = false;
    const Turn turn(positions, referee, ActiveColor);
    if (IsFirstTurn() && turn.AllowsRandomFirstMove()) {
        Search(this).RandomFirstMove(ActiveColor, runtime.random);
        return;
    }
    if (turn.BannedMove().IsNotEmptyMove())
        Base::LogInfo("{0} Ban move: {1}", LOG_TAG, turn.BannedMove().ToString());

    const bool black = ActiveColor == PieceColor::Black;
    const int depth = black ? BlackSearchDepth : RedSearchDepth;
    const float timeLimit = black ? BlackSearchTimeLimit : RedSearchTimeLimit;
    currentThinkingThread.Start([this, turn, depth, timeLimit](std::stop_token stop) {
        Search search(this);
        // Runs at once if the stop was asked for before this line. It is declared after `search`,
        // so it is gone before what it refers to.
        const std::stop_callback interrupt(stop, [&] { search.needInterrupt = true; });
        turn.Play(search, depth, timeLimit);
    });
}

void DarkchessEngineBehavior::Interrupt() {
    // Noted before the thread is told to stop, since it may no longer be thinking afterwards. An
    // earlier interruption stays noted until the next Go.
    interrupted = interrupted || IsThinking();
    currentThinkingThread.Interrupt();
}

void DarkchessEngineBehavior::MakeMove(std::string_view move) {
    const auto squares = NotationUtils::SplitMoveString(move);
    // Both squares are parsed before anything changes, so one off the board throws with the game
    // untouched.
    const Move played{IndexOf(squares[0]), IndexOf(squares[1])};
    const bool reveals = move.size() > LETTER_INDEX;
    // The captured piece has to be read before the move overwrites it.
    LastMove(ActiveColor) = {played, positions.GetPiece(played.toPos), reveals};

    if (reveals)
        positions.MoveDarkPiece(played.fromPos, played.toPos,
                                DarkchessUtils::PieceEnumFromChar(move[LETTER_INDEX]));
    else
        positions.MovePiece(played);
    // A reveal can never be repeated, so there is nothing to ban.
    referee.UpdateRecentMove(ActiveColor, reveals ? Move::EMPTY_MOVE : played);

    if (ActiveColor == PieceColor::Black) ++turnCount;
    ActiveColor = Opposite(ActiveColor);
    if (ChessEngineListener) ChessEngineListener->OnMoveMade(ActiveColor);
}

// The opponent moved last, so its move is undone first. With one move of each taken back, the side
// to move stays the same.
void DarkchessEngineBehavior::UndoMove(PieceColor color) {
    MakeUndoMove(Opposite(color));
    MakeUndoMove(color);
}

void DarkchessEngineBehavior::MakeUndoMove(PieceColor color) {
    // Emptying the record keeps the same move from being undone twice; an empty one ends here.
    const PlayedMove last = std::exchange(LastMove(color), {});
    if (!last.move.IsNotEmptyMove()) return;
    positions.UnmovePiece(last.move, last.captured);
    // Unmoving brings the piece back face up, so it is covered again in its own colour.
    if (last.revealed)
        positions.SetPiece(last.move.fromPos, color == PieceColor::Black ? BlackDarkPiece : RedDarkPiece);
    // This makes the undone move the banned one, so the engine tries something else.
    referee.UpdateRecentMove(color, Move::EMPTY_MOVE);
}

void DarkchessEngineBehavior::Poll() {
    if (const std::optional<SearchResult> result = searchResult.Take()) Report(*result);
}

void DarkchessEngineBehavior::Report(const SearchResult& result) {
    const bool foundMove = !result.searchProgress.empty();
    if (foundMove) Base::LogInfo("{0} {1}", LOG_TAG, result.ToString());

    // A move is passed on even after an interruption. Without one, an interrupted search is only
    // noted, and any other is logged as an error.
    const Move move = foundMove ? result.BestMove() : Move::EMPTY_MOVE;
    if (!move.IsNotEmptyMove() && interrupted) {
        Base::LogInfo("{0} The search was interrupted, without a move.", LOG_TAG);
    } else if (!move.IsNotEmptyMove()) {
        Base::LogError("{0} Chess engine search result: EMPTY_MOVE!", LOG_TAG);
        Base::LogError("Chess engine search empty move");
    } else if (ChessEngineListener) {
        ChessEngineListener->OnBestMoveFound(
            NotationUtils::MoveString(SquareOf(move.fromPos), SquareOf(move.toPos)), ActiveColor);
    }
}

}  // namespace Darkchess::ChessEngine
