#include "game/event_analytics.h"

#include "services/analytics/base_event_analytics.h"

namespace App::Utils {
namespace {

using Data::GameData;
using Sanqo::Core::GameResultEnum;
using Sanqo::Core::PlayerType;
using TolkAnalytics::BaseEventAnalytics;
using TolkAnalytics::EventParameters;
using Parameter = EventParameters::value_type;

Parameter Text(std::string_view name, std::string_view value) {
    return {std::string(name), std::string(value)};
}

Parameter Number(std::string_view name, int value) {
    return Text(name, std::to_string(value));
}

std::string_view ByMode(const GameData& game, std::string_view classic, std::string_view dark,
                        std::string_view puzzle) {
    if (game.IsPuzzleChess()) return puzzle;
    return game.IsDarkChess() ? dark : classic;
}

Parameter PuzzleId(const GameData& game) {
    return Number(EventAnalytics::PARAM_PUZZLE_ID, game.puzzleIndex);
}

Parameter ComputerOpponent(const GameData& game) {
    return Text(EventAnalytics::PARAM_OPPONENT, "Computer_" + ToString(game.difficulty));
}

Parameter Opponent(const GameData& game) {
    return game.Opponent == PlayerType::Human ? Text(EventAnalytics::PARAM_OPPONENT, "Human")
                                              : ComputerOpponent(game);
}

// `parameters`, followed by what was chosen in the menus.
EventParameters WithSetUp(EventParameters parameters, const GameData& game) {
    if (game.IsPuzzleChess()) {
        parameters.push_back(PuzzleId(game));
    } else {
        parameters.push_back(Opponent(game));
        parameters.push_back(Text(EventAnalytics::PARAM_PLAYER1_COLOR, ToString(game.player1Color)));
        parameters.push_back(Text(EventAnalytics::PARAM_GO_FIRST, ToString(game.goFirstType)));
    }
    return parameters;
}

}  // namespace

void EventAnalytics::EventLevelStart(std::string_view sceneName) {
    BaseEventAnalytics::LogEvent(EVENT_LEVEL_START, PARAM_LEVEL_NAME, sceneName);
}

void EventAnalytics::EventPerpetualMoveMade(std::string_view posFen, PlayerType playerType,
                                            GameResultEnum perpetualResult) {
    BaseEventAnalytics::LogEvent(
        playerType == PlayerType::Computer ? EVENT_PERPETUAL_MOVE_COMPUTER : EVENT_PERPETUAL_MOVE_HUMAN,
        {Text(PARAM_POSITION_FEN, posFen), Text(PARAM_PERPETUAL_RESULT, ToString(perpetualResult))});
}

void EventAnalytics::EventGameStart(const GameData& gameData) {
    BaseEventAnalytics::LogEvent(
        ByMode(gameData, EVENT_SANQO_START, EVENT_DARKCHESS_START, EVENT_PUZZLECHESS_START),
        WithSetUp({}, gameData));
}

void EventAnalytics::EventGameEnd(GameResultEnum gameResult, const GameData& gameData,
                                  const GameState& gameState) {
    // Only the classic game has an event for a draw.
    const Name classicOther = gameResult == GameResultEnum::Loss ? EVENT_SANQO_LOSS : EVENT_SANQO_DRAW;
    const Name name = gameResult == GameResultEnum::Win
                          ? ByMode(gameData, EVENT_SANQO_WIN, EVENT_DARKCHESS_WIN, EVENT_PUZZLECHESS_SOLVED)
                          : ByMode(gameData, classicOther, EVENT_DARKCHESS_LOSS, EVENT_PUZZLECHESS_LOSS);

    const Parameter moveNumber = Number(PARAM_MOVE_NUMBER, gameState.moveNumber);
    EventParameters parameters = gameData.IsPuzzleChess() ? EventParameters{PuzzleId(gameData), moveNumber}
                                                          : EventParameters{moveNumber, Opponent(gameData)};
    parameters.push_back(Number(PARAM_HELPMOVE_USED_GAME, gameState.helpMoveUsedCurrentGame));
    parameters.push_back(Number(PARAM_GAME_COUNT, gameState.gameCount));
    BaseEventAnalytics::LogEvent(name, parameters);
}

void EventAnalytics::EventGameRestart(const GameData& gameData, const GameState& gameState) {
    BaseEventAnalytics::LogEvent(
        ByMode(gameData, EVENT_SANQO_RESTART, EVENT_DARKCHESS_RESTART, EVENT_PUZZLECHESS_RESTART),
        WithSetUp(
            {Number(PARAM_MOVE_NUMBER, gameState.moveNumber), Number(PARAM_GAME_COUNT, gameState.gameCount)},
            gameData));
}

void EventAnalytics::EventGameQuit(const GameData& gameData, const GameState& gameState) {
    BaseEventAnalytics::LogEvent(
        ByMode(gameData, EVENT_SANQO_QUIT, EVENT_DARKCHESS_QUIT, EVENT_PUZZLECHESS_QUIT),
        {Number(PARAM_GAME_COUNT, gameState.gameCount), Number(PARAM_GAME_WIN_COUNT, gameState.gameWinCount),
         Number(PARAM_HELPMOVE_USED_TOTAL, gameState.totalHelpMoveUsed)});
}

// Help is offered only against the computer.
void EventAnalytics::EventUserEarnedHelpMove(const GameData& gameData, const GameState& gameState) {
    BaseEventAnalytics::LogEvent(ByMode(gameData, EVENT_SANQO_EARN_HELPMOVE, EVENT_DARKCHESS_EARN_HELPMOVE,
                                        EVENT_PUZZLECHESS_EARN_HELPMOVE),
                                 {gameData.IsPuzzleChess() ? PuzzleId(gameData) : ComputerOpponent(gameData),
                                  Number(PARAM_MOVE_NUMBER, gameState.moveNumber)});
}

}  // namespace App::Utils
