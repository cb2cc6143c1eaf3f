/*
 * Turns the set-up and the live counters into named text parameters and hands them to
 * BaseEventAnalytics::LogEvent. A caller uses an entry point that looks at the game's mode; it
 * forwards to the method for the classic, dark or puzzle game, which picks the event's name and
 * uses a shared helper where modes send the same list. Nothing is stored between calls, so a
 * counter must still hold the old game's value when its event is sent.
 */
#include "game/event_analytics.h"

#include "services/analytics/base_event_analytics.h"

namespace App::Utils {
namespace {

using Data::GameData;
using Data::GameState;
using Sanqo::Core::PlayerType;
using TolkAnalytics::BaseEventAnalytics;
using TolkAnalytics::EventParameters;
using Parameter = EventParameters::value_type;

// Both views are copied into strings of the parameter's own, because callers pass temporaries,
// such as the joined opponent name, that die at the end of their statement.
Parameter Text(std::string_view name, std::string_view value) {
    return {std::string(name), std::string(value)};
}

Parameter Number(std::string_view name, int value) {
    return Text(name, std::to_string(value));
}

Parameter PuzzleId(const GameData& game) {
    return Number(EventAnalytics::PARAM_PUZZLE_ID, game.puzzleIndex);
}

Parameter ComputerOpponent(const GameData& game) {
    // The level is joined to the prefix, so Normal goes out as Computer_Normal; a level outside
    // the enum goes out by number, 9 as Computer_9.
    return Text(EventAnalytics::PARAM_OPPONENT, "Computer_" + ToString(game.difficulty));
}

Parameter Opponent(const GameData& game) {
    return game.Opponent == PlayerType::Human ? Text(EventAnalytics::PARAM_OPPONENT, "Human")
                                              : ComputerOpponent(game);
}

Parameter MoveNumber(const GameState& state) {
    return Number(EventAnalytics::PARAM_MOVE_NUMBER, state.moveNumber);
}

Parameter GameCount(const GameState& state) {
    return Number(EventAnalytics::PARAM_GAME_COUNT, state.gameCount);
}

Parameter HelpUsed(const GameState& state) {
    return Number(EventAnalytics::PARAM_HELPMOVE_USED_GAME, state.helpMoveUsedCurrentGame);
}

// `parameters`, followed by the play options.
EventParameters WithSetUp(EventParameters parameters, const GameData& game) {
    // The list is taken by value, so the options are added to a private copy. An empty list gives
    // just these three, while a restart's two counters stay in front of them.
    parameters.push_back(Opponent(game));
    parameters.push_back(Text(EventAnalytics::PARAM_PLAYER1_COLOR, ToString(game.player1Color)));
    parameters.push_back(Text(EventAnalytics::PARAM_GO_FIRST, ToString(game.goFirstType)));
    return parameters;
}

void Send(std::string_view name, const EventParameters& parameters) {
    BaseEventAnalytics::LogEvent(name, parameters);
}

void SendEnd(std::string_view name, const GameData& game, const GameState& state) {
    Send(name, {MoveNumber(state), Opponent(game), HelpUsed(state), GameCount(state)});
}

void SendRestart(std::string_view name, const GameData& game, const GameState& state) {
    // The counters are read here, and OnAdClosedAction sends the restart before newGame raises
    // gameCount and puts moveNumber back to 1. They therefore describe the game that is left:
    // restarting game 2 at move 15 sends 15 and 2.
    Send(name, WithSetUp({MoveNumber(state), GameCount(state)}, game));
}

void SendQuit(std::string_view name, const GameState& state) {
    // These are the visit's totals, which InitRuntimeValues puts back to zero; the present game's
    // move number and help count are not sent.
    Send(name, {GameCount(state), Number(EventAnalytics::PARAM_GAME_WIN_COUNT, state.gameWinCount),
                Number(EventAnalytics::PARAM_HELPMOVE_USED_TOTAL, state.totalHelpMoveUsed)});
}

// Help is offered only against the computer.
void SendEarnedHelp(std::string_view name, const GameData& game, const GameState& state) {
    Send(name, {ComputerOpponent(game), MoveNumber(state)});
}

}  // namespace

void EventAnalytics::EventLevelStart(std::string_view sceneName) {
    BaseEventAnalytics::LogEvent(EVENT_LEVEL_START, PARAM_LEVEL_NAME, sceneName);
}

void EventAnalytics::EventPerpetualMoveMade(std::string_view posFen, PlayerType playerType,
                                            GameResultEnum perpetualResult) {
    // The mover chooses the event's name, not a parameter: a computer has its own event, and any
    // other player type is sent as human.
    BaseEventAnalytics::LogEvent(
        playerType == PlayerType::Computer ? EVENT_PERPETUAL_MOVE_COMPUTER : EVENT_PERPETUAL_MOVE_HUMAN,
        {Text(PARAM_POSITION_FEN, posFen), Text(PARAM_PERPETUAL_RESULT, ToString(perpetualResult))});
}

// --- By the game's mode.

void EventAnalytics::EventGameStart(const GameData& gameData) {
    // Returning the void call ends the method, so one event goes out. The classic event is the
    // fallback, which also takes a mode number outside the enum.
    if (gameData.IsDarkChess()) return EventDarkChessStart(gameData);
    if (gameData.IsPuzzleChess()) return EventPuzzleChessStart(gameData.puzzleIndex);
    EventSanqoStart(gameData);
}

void EventAnalytics::EventGameEnd(GameResultEnum gameResult, const GameData& gameData,
                                  const GameState& gameState) {
    // The result is handed on whole, since the classic game tells a draw from a loss and the other
    // two do not.
    if (gameData.IsDarkChess()) return EventDarkChessWin(gameResult, gameData, gameState);
    if (gameData.IsPuzzleChess()) return EventPuzzleChessEnd(gameResult, gameData, gameState);
    EventSanqoEnd(gameResult, gameData, gameState);
}

void EventAnalytics::EventGameRestart(const GameData& gameData, const GameState& gameState) {
    if (gameData.IsDarkChess()) return EventDarkChessRestart(gameData, gameState);
    if (gameData.IsPuzzleChess()) return EventPuzzleChessRestart(gameData, gameState);
    EventSanqoRestart(gameData, gameState);
}

void EventAnalytics::EventGameQuit(const GameData& gameData, const GameState& gameState) {
    if (gameData.IsDarkChess()) return EventDarkChessQuit(gameState);
    if (gameData.IsPuzzleChess()) return EventPuzzleChessQuit(gameState);
    EventSanqoQuit(gameState);
}

void EventAnalytics::EventUserEarnedHelpMove(const GameData& gameData, const GameState& gameState) {
    if (gameData.IsDarkChess()) return EventDarkChessUserEarnedHelpMove(gameData, gameState);
    if (gameData.IsPuzzleChess()) return EventPuzzleUserEarnedHelpMove(gameData, gameState);
    EventSanqoUserEarnedHelpMove(gameData, gameState);
}

// --- The classic game.

void EventAnalytics::EventSanqoStart(const GameData& gameData) {
    Send(EVENT_SANQO_START, WithSetUp({}, gameData));
}

void EventAnalytics::EventSanqoEnd(GameResultEnum gameResult, const GameData& gameData,
                                   const GameState& gameState) {
    // Whatever is neither a win nor a loss falls to the draw event, so a further result value
    // would be counted as a draw.
    const Name notWon = gameResult == GameResultEnum::Loss ? EVENT_SANQO_LOSS : EVENT_SANQO_DRAW;
    SendEnd(gameResult == GameResultEnum::Win ? EVENT_SANQO_WIN : notWon, gameData, gameState);
}

void EventAnalytics::EventSanqoRestart(const GameData& gameData, const GameState& gameState) {
    SendRestart(EVENT_SANQO_RESTART, gameData, gameState);
}

void EventAnalytics::EventSanqoQuit(const GameState& gameState) {
    SendQuit(EVENT_SANQO_QUIT, gameState);
}

void EventAnalytics::EventSanqoUserEarnedHelpMove(const GameData& gameData, const GameState& gameState) {
    SendEarnedHelp(EVENT_SANQO_EARN_HELPMOVE, gameData, gameState);
}

// --- The dark game.

void EventAnalytics::EventDarkChessStart(const GameData& gameData) {
    Send(EVENT_DARKCHESS_START, WithSetUp({}, gameData));
}

void EventAnalytics::EventDarkChessWin(GameResultEnum gameResult, const GameData& gameData,
                                       const GameState& gameState) {
    SendEnd(gameResult == GameResultEnum::Win ? EVENT_DARKCHESS_WIN : EVENT_DARKCHESS_LOSS, gameData,
            gameState);
}

void EventAnalytics::EventDarkChessRestart(const GameData& gameData, const GameState& gameState) {
    SendRestart(EVENT_DARKCHESS_RESTART, gameData, gameState);
}

void EventAnalytics::EventDarkChessQuit(const GameState& gameState) {
    SendQuit(EVENT_DARKCHESS_QUIT, gameState);
}

void EventAnalytics::EventDarkChessUserEarnedHelpMove(const GameData& gameData, const GameState& gameState) {
    SendEarnedHelp(EVENT_DARKCHESS_EARN_HELPMOVE, gameData, gameState);
}

// --- Puzzles.

void EventAnalytics::EventPuzzleChessStart(int puzzleIndex) {
    // A puzzle is told by its index alone; opponent, colour and first side are left out.
    Send(EVENT_PUZZLECHESS_START, {Number(PARAM_PUZZLE_ID, puzzleIndex)});
}

void EventAnalytics::EventPuzzleChessEnd(GameResultEnum gameResult, const GameData& gameData,
                                         const GameState& gameState) {
    // This list has the puzzle's index in front and no opponent, which is why SendEnd does not
    // serve here.
    Send(gameResult == GameResultEnum::Win ? EVENT_PUZZLECHESS_SOLVED : EVENT_PUZZLECHESS_LOSS,
         {PuzzleId(gameData), MoveNumber(gameState), HelpUsed(gameState), GameCount(gameState)});
}

void EventAnalytics::EventPuzzleChessRestart(const GameData& gameData, const GameState& gameState) {
    // The index comes last here, but first in the end and help events.
    Send(EVENT_PUZZLECHESS_RESTART, {MoveNumber(gameState), GameCount(gameState), PuzzleId(gameData)});
}

void EventAnalytics::EventPuzzleChessQuit(const GameState& gameState) {
    SendQuit(EVENT_PUZZLECHESS_QUIT, gameState);
}

void EventAnalytics::EventPuzzleUserEarnedHelpMove(const GameData& gameData, const GameState& gameState) {
    Send(EVENT_PUZZLECHESS_EARN_HELPMOVE, {PuzzleId(gameData), MoveNumber(gameState)});
}

}  // namespace App::Utils
