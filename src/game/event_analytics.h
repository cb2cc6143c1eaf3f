// The catalogue of the game's analytics events: their names, their parameters in order, and the form of every
// value. Counters are read at the moment of sending.
#pragma once

#include <string_view>

#include "game/data/game_state.h"

namespace App::Utils {

// Holds no state: every method is static, and the caller passes in the set-up and the counters to
// be read. GameManager calls the methods that choose by mode, and those call the ones for a single
// mode further down. A new event for all modes needs a method in each of these groups.
class EventAnalytics {
    using Name = std::string_view;
    using GameData = Data::GameData;
    using GameState = Data::GameState;
    using GameResultEnum = Sanqo::Core::GameResultEnum;

public:
    // These strings are what is sent, not the constants' names: renaming a constant changes
    // nothing outside, while changing its text starts a different event.
    static constexpr Name EVENT_LEVEL_START = "level_start";
    static constexpr Name EVENT_SANQO_START = "sanqo_start";
    static constexpr Name EVENT_SANQO_RESTART = "sanqo_restart";
    static constexpr Name EVENT_DARKCHESS_START = "darkchess_start";
    static constexpr Name EVENT_DARKCHESS_RESTART = "darkchess_restart";
    static constexpr Name EVENT_PUZZLECHESS_START = "puzzlechess_start";
    static constexpr Name EVENT_PUZZLECHESS_RESTART = "puzzlechess_restart";
    static constexpr Name EVENT_SANQO_WIN = "sanqo_win";
    static constexpr Name EVENT_DARKCHESS_WIN = "darkchess_win";
    // Sent for a win only; a lost or drawn puzzle goes out as puzzlechess_loss.
    static constexpr Name EVENT_PUZZLECHESS_SOLVED = "puzzlechess_solved";
    static constexpr Name EVENT_SANQO_LOSS = "sanqo_loss";
    static constexpr Name EVENT_DARKCHESS_LOSS = "darkchess_loss";
    static constexpr Name EVENT_PUZZLECHESS_LOSS = "puzzlechess_loss";
    // The classic game alone has an event for a draw.
    static constexpr Name EVENT_SANQO_DRAW = "sanqo_draw";
    static constexpr Name EVENT_SANQO_QUIT = "sanqo_quit";
    static constexpr Name EVENT_DARKCHESS_QUIT = "darkchess_quit";
    static constexpr Name EVENT_PUZZLECHESS_QUIT = "puzzlechess_quit";
    static constexpr Name EVENT_SANQO_EARN_HELPMOVE = "sanqo_earn_helpmove";
    static constexpr Name EVENT_DARKCHESS_EARN_HELPMOVE = "darkchess_earn_helpmove";
    static constexpr Name EVENT_PUZZLECHESS_EARN_HELPMOVE = "puzzlechess_earn_helpmove";
    // The two events carry the same parameters, the position and the result, and differ by who
    // made the last move.
    static constexpr Name EVENT_PERPETUAL_MOVE_HUMAN = "perpetualmove_human";
    static constexpr Name EVENT_PERPETUAL_MOVE_COMPUTER = "perpetualmove_computer";

    static constexpr Name PARAM_LEVEL_NAME = "level_name";
    // Human, or Computer_ followed by the difficulty, as in Computer_Hard.
    static constexpr Name PARAM_OPPONENT = "opponent";
    static constexpr Name PARAM_PLAYER1_COLOR = "player1_color";
    static constexpr Name PARAM_GO_FIRST = "go_first";
    static constexpr Name PARAM_PUZZLE_ID = "puzzle_id";
    static constexpr Name PARAM_MOVE_NUMBER = "move_number";
    // Counts the current game too: newGame raises it, so the first game sends 1.
    static constexpr Name PARAM_GAME_COUNT = "game_count";
    static constexpr Name PARAM_GAME_WIN_COUNT = "game_win_count";
    static constexpr Name PARAM_HELPMOVE_USED_GAME = "helpmove_used_game";
    // The visit's total, sent on quitting; helpmove_used_game covers one game and goes with its
    // end.
    static constexpr Name PARAM_HELPMOVE_USED_TOTAL = "helpmove_used_total";
    static constexpr Name PARAM_PERPETUAL_RESULT = "perpetual_result";
    static constexpr Name PARAM_POSITION_FEN = "fen";

    static void EventLevelStart(std::string_view sceneName);
    // `playerType` is that of the side that has just moved, and so is the result.
    static void EventPerpetualMoveMade(std::string_view posFen, Sanqo::Core::PlayerType playerType,
                                       GameResultEnum perpetualResult);

    // Each of these sends the event that belongs to the game's mode.
    static void EventGameStart(const GameData& gameData);
    // GameManager passes Win when a human's colour has won, or Red in a puzzle, so between two
    // human players a decided game is a win.
    static void EventGameEnd(GameResultEnum gameResult, const GameData& gameData, const GameState& gameState);
    // Must come before the counters are reset for the next game; OnAdClosedAction calls it just
    // ahead of newGame.
    static void EventGameRestart(const GameData& gameData, const GameState& gameState);
    static void EventGameQuit(const GameData& gameData, const GameState& gameState);
    static void EventUserEarnedHelpMove(const GameData& gameData, const GameState& gameState);

    // The classic game.
    static void EventSanqoStart(const GameData& gameData);
    static void EventSanqoEnd(GameResultEnum gameResult, const GameData& gameData,
                              const GameState& gameState);
    static void EventSanqoRestart(const GameData& gameData, const GameState& gameState);
    static void EventSanqoQuit(const GameState& gameState);
    static void EventSanqoUserEarnedHelpMove(const GameData& gameData, const GameState& gameState);

    // The dark game, in which whatever is not a win is a loss.
    static void EventDarkChessStart(const GameData& gameData);
    // Reports the end of the game whatever the result: Win sends darkchess_win, while Loss and
    // Draw both send darkchess_loss.
    static void EventDarkChessWin(GameResultEnum gameResult, const GameData& gameData,
                                  const GameState& gameState);
    static void EventDarkChessRestart(const GameData& gameData, const GameState& gameState);
    static void EventDarkChessQuit(const GameState& gameState);
    static void EventDarkChessUserEarnedHelpMove(const GameData& gameData, const GameState& gameState);

    // Puzzles, in which a draw is a loss too.
    static void EventPuzzleChessStart(int puzzleIndex);
    static void EventPuzzleChessEnd(GameResultEnum gameResult, const GameData& gameData,
                                    const GameState& gameState);
    static void EventPuzzleChessRestart(const GameData& gameData, const GameState& gameState);
    // The puzzle's index is not among the parameters, only the visit's totals.
    static void EventPuzzleChessQuit(const GameState& gameState);
    static void EventPuzzleUserEarnedHelpMove(const GameData& gameData, const GameState& gameState);
};

}  // namespace App::Utils
