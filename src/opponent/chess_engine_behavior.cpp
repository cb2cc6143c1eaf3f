/*
 * Connects the game to the native engine. Commands go out from the calls below, searches on a
 * thread of their own, and replies come back as text into engineMessage, from which Poll takes
 * them and turns them into listener events. The game is kept as a start position plus a list of
 * moves, and each change sends the whole line again. ActiveColor follows the engine's replies, not
 * the sending of a move. At most one search runs at a time, tracked by `searcher`.
 */
#include "opponent/chess_engine_behavior.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/log_utils.h"
#include "opponent/position_line.h"
#include "opponent/ucci_commands.h"
#include "rules/fen_utils.h"

namespace Sanqo::Engine {
namespace {

using Core::FENUtils;
using Core::PieceColor;
using Core::UCCICommands;
using Status = Core::MoveStatusConstants;
using TolkCommon::Utils::LogUtils;

constexpr std::string_view LOG_TAG = "ChessEngineBehavior";

// What follows a reply's word.
std::string ValueOf(const std::string& reply) {
    // Gives "12" for a reply of a word, a space and 12. A reply without a space comes back whole,
    // since npos + 1 wraps to 0.
    return reply.substr(reply.find(' ') + 1);
}

}  // namespace

ChessEngineBehavior::~ChessEngineBehavior() {
    LeaveEngine();
}

void ChessEngineBehavior::StartEngine() {
    LogUtils::Log(LOG_TAG, "StartEngine");
    EndRunningSearch();
    moves.clear();
    engineMessage.Clear();  // An unread "stopok" would end the polling that is about to begin.
    // Registration and polling come before the engine's start, so that its first reply has
    // somewhere to go.
    ChessEngineNative::RegisterCallback(*this);
    StartPolling();
    ChessEngineNative::StartEngine();
}

// Polling is left running here, because it is Poll that ends it on reading the engine's "stopok".
void ChessEngineBehavior::StopEngine() {
    EndRunningSearch();
    ChessEngineNative::StopEngine();
}

void ChessEngineBehavior::EngineInfo() {
    ChessEngineNative::EngineInfo();
}

void ChessEngineBehavior::IsReady() {
    ChessEngineNative::SendUcciCommand(UCCICommands::IS_READY);
}

void ChessEngineBehavior::NewGame(PieceColor startColor, std::string_view startFEN, bool useRandomMask,
                                  bool useBook) {
    // Must be set before the call below, which builds the full FEN from it.
    ActiveColor = startColor;
    NewGame(startFEN, useRandomMask, useBook);
}

void ChessEngineBehavior::NewGame(std::string_view startPosFen, bool useRandomMask, bool useBook) {
    LogUtils::Log(LOG_TAG, "newGame");
    EndRunningSearch();
    moves.clear();
    StartFullFen = FENUtils::GameFEN(startPosFen, ActiveColor);
    ChessEngineNative::NewGame(StartFullFen, useRandomMask, useBook);
}

// ActiveColor stays with the mover until the engine's status for this move has been read.
void ChessEngineBehavior::MakeMove(std::string_view move) {
    moves.emplace_back(move);
    // A take-back's status may have been replaced unread. This move's must not be swallowed in its stead.
    isUndoMove = false;
    SendPosition();
}

void ChessEngineBehavior::UndoMove(PieceColor /*color*/) {
    // Checked before anything changes. A pair is taken back, for instance 5 moves become 3, so the
    // same side is to move afterwards.
    if (moves.size() < 2) throw std::out_of_range("There is no pair of moves to take back");
    moves.resize(moves.size() - 2);
    // Tells HandleStatus that the coming status belongs to a take-back and must not pass the turn.
    isUndoMove = true;
    SendPosition();
}

void ChessEngineBehavior::SetStrength(PieceColor color, int strength) {
    (color == PieceColor::Black ? BlackStrength : RedStrength) = strength;
}

int ChessEngineBehavior::ActiveColorStrength() const {
    return ActiveColor == PieceColor::Black ? BlackStrength : RedStrength;
}

void ChessEngineBehavior::UpdateActiveColor(std::string_view moves) {
    // The moves are separated by single spaces, so two moves hold one space and count as 2, which
    // gives the turn back to the first side. Empty text has to be tested apart, or it would count
    // as one move.
    const auto count = moves.empty() ? 0 : std::ranges::count(moves, ' ') + 1;
    const PieceColor first = FENUtils::ActivePieceColor(StartFullFen);
    ActiveColor = count % 2 == 0 ? first : Opposite(first);
}

void ChessEngineBehavior::Go() {
    // Strengths 1 to 4 limit the search depth, to 1, 2, 3 and 5. From 5 to 7 the limit is time, 1,
    // 2 and 4 seconds. Another number starts no search.
    switch (ActiveColorStrength()) {
        case 1: return GoDepth(1);
        case 2: return GoDepth(2);
        case 3: return GoDepth(3);
        case 4: return GoDepth(5);
        case 5: return GoTimeLimit(1);
        case 6: return GoTimeLimit(2);
        case 7: return GoTimeLimit(4);
    }
}

void ChessEngineBehavior::GoDepth(int depth) {
    StartSearch(UCCICommands::goDepth(depth));
}

void ChessEngineBehavior::GoTimeLimit(int seconds) {
    StartSearch(UCCICommands::goTimeSecs(seconds));
}

// Only stores the text, as a search sends its command from another thread. The listener is called
// from Poll.
void ChessEngineBehavior::OnEngineMessage(std::string_view message) {
    engineMessage.Put(std::string(message));
}

void ChessEngineBehavior::OnDestroy() {
    LeaveEngine();
}

template <class... Params, class... Args>
void ChessEngineBehavior::Raise(void (IChessEngineListener::*event)(Params...), Args... args) {
    // The listener is looked up for each event, and without one the event is dropped.
    if (IChessEngineListener* listener = EngineListener.Get()) (listener->*event)(args...);
}

void ChessEngineBehavior::Poll() {
    const std::optional<std::string> reply = engineMessage.Take();
    if (!reply) return;
    // The listener gets the raw text first, whatever the reply is. A reply with none of the words
    // below causes no further event.
    Raise(&IChessEngineListener::OnEngineMsgReceived, *reply);

    const auto says = [&](std::string_view word) { return UCCICommands::Says(*reply, word); };
    if (says(UCCICommands::FEEDBACK_NEWGAMEOK))
        Raise(&IChessEngineListener::OnNewGame, ActiveColor);
    else if (says(UCCICommands::FEEDBACK_BESTMOVE_NO_BOOK) || says(UCCICommands::FEEDBACK_BESTMOVE_USE_BOOK))
        Raise(&IChessEngineListener::OnBestMoveFound, ValueOf(*reply), ActiveColor);
    else if (says(UCCICommands::FEEDBACK_MOVE_STATUS))
        HandleStatus(std::stoi(ValueOf(*reply)));
    else if (says(UCCICommands::FEEDBACK_STOPOK))
        StopPolling();
}

// The weightiest bit decides. The turn passes only when the game goes on, so ActiveColor is still the mover.
void ChessEngineBehavior::HandleStatus(int status) {
    // The order matters. Two statuses are matched exactly, then the thresholds go from high to
    // low, so a lower one placed earlier would catch the cases of those above it.
    if (status == Status::MOVE_INCHECK) return Raise(&IChessEngineListener::OnMoveInCheck);
    if (status == Status::MOVE_ILLEGAL) return Raise(&IChessEngineListener::OnMoveIllegal);
    if (status >= Status::MOVE_DRAW) return Raise(&IChessEngineListener::OnMoveDraw, false);
    if (status >= Status::MOVE_PERPETUAL_WIN)
        return Raise(&IChessEngineListener::OnPerpetualMove, ActiveColor,
                     status >= Status::MOVE_PERPETUAL_LOSS);
    if (status >= Status::MOVE_PERPETUAL) return Raise(&IChessEngineListener::OnMoveDraw, true);
    // Clearing the flag as it is read lets the next move's status pass the turn again.
    if (std::exchange(isUndoMove, false)) return;

    // Changed before the event, so the listener gets the side that moves next: after a move by Red
    // it receives Black.
    ActiveColor = Opposite(ActiveColor);
    Raise(&IChessEngineListener::OnMoveMade, ActiveColor);
}

void ChessEngineBehavior::SendPosition() {
    // A search still running would be working on the position that is about to be replaced.
    EndRunningSearch();
    ChessEngineNative::SendUcciCommand(PositionLine(StartFullFen, moves));
}

void ChessEngineBehavior::StartSearch(std::string command) {
    EndRunningSearch();
    searcher = this;
    // The thread can outlast this call, so the command is moved into its closure. The stop token
    // goes along with it for End to interrupt the wait.
    currentThinkingThread.Start([command = std::move(command)](std::stop_token stop) {
        ChessEngineNative::SendUcciCommand(command, stop);
    });
}

void ChessEngineBehavior::EndRunningSearch() {
    // Ends the search of whichever object started it, which need not be this one.
    if (searcher) std::exchange(searcher, nullptr)->currentThinkingThread.End();
}

void ChessEngineBehavior::LeaveEngine() {
    // Another object's search is left alone here, unlike in the calls that start or change a game.
    if (searcher == this) EndRunningSearch();
    ChessEngineNative::UnregisterCallback(*this);
}

}  // namespace Sanqo::Engine
