/*
 * Sends the game's analytics events for each mode and compares the whole log echo, names,
 * parameters and order alike. SendAll builds one fixed game and state, raises the events in a set
 * sequence and returns the echoed lines without their prefix. The three tests differ only in mode
 * and opponent, and build the expected lines from shared fragments.
 */
#include "game/event_analytics.h"

#include <gmock/gmock.h>

#include "harness/runtime_test.h"
#include "services/analytics/event_analytics_manager.h"

namespace {

using namespace App::Data;
using namespace Sanqo::Core;
using App::Utils::EventAnalytics;
using testing::ElementsAre;

struct GameEvents : Testing::RuntimeTest {
    // The settings must be in the resources before the first event is sent.
    GameEvents() { runtime->resources.Add("EventAnalyticSettings", TolkAnalytics::EventAnalyticSettings{}); }

    // Every event that depends on the mode, as the log echoes it.
    std::vector<std::string> SendAll(GameData::GameMode mode, PlayerType opponent) {
        // Fixed values that the expected texts repeat: Hard shows up in `Computer_Hard`, and 9 as
        // the puzzle_id.
        const GameData game{.Opponent = opponent,
                            .difficulty = GameData::Difficulties::Hard,
                            .gameMode = mode,
                            .player1Color = PieceColor::Black,
                            .puzzleIndex = 9};
        // The five numbers all differ, so a parameter filled from the wrong field shows in the
        // text.
        const GameState state{.moveNumber = 42,
                              .gameCount = 3,
                              .gameWinCount = 2,
                              .helpMoveUsedCurrentGame = 1,
                              .totalHelpMoveUsed = 4};
        // This order is part of the expectation, as ElementsAre compares position by position.
        EventAnalytics::EventGameStart(game);
        for (const auto result : {GameResultEnum::Win, GameResultEnum::Loss, GameResultEnum::Draw})
            EventAnalytics::EventGameEnd(result, game, state);
        EventAnalytics::EventGameRestart(game, state);
        EventAnalytics::EventUserEarnedHelpMove(game, state);
        EventAnalytics::EventGameQuit(game, state);

        constexpr std::string_view ECHO = "EventAnalytics: LogEvent ";
        std::vector<std::string> events;
        // The log holds other lines too, so only those with the echo prefix are kept. It is not
        // cleared here, so a second call in one test would return the first call's events again.
        for (const std::string& line : log.Infos()) {
            if (line.starts_with(ECHO)) events.push_back(line.substr(ECHO.size()));
        }
        return events;
    }

    // `quit` carries the totals over all games, `tally` the help moves of the current game.
    const std::string quit = " [game_count: 3] [game_win_count: 2] [helpmove_used_total: 4]";
    const std::string tally = " [helpmove_used_game: 1] [game_count: 3]";
};

TEST_F(GameEvents, OfTheClassicGame) {
    // The opponent's name is joined with the difficulty when it is the computer.
    const std::string setUp = " [opponent: Computer_Hard] [player1_color: Black] [go_first: Alternative]";
    const std::string end = " [move_number: 42] [opponent: Computer_Hard]" + tally;
    // A restart repeats the set-up of the start event, after the move number and the game count.
    EXPECT_THAT(SendAll(GameData::GameMode::Classic, PlayerType::Computer),
                ElementsAre("[sanqo_start]" + setUp, "[sanqo_win]" + end, "[sanqo_loss]" + end,
                            "[sanqo_draw]" + end, "[sanqo_restart] [move_number: 42] [game_count: 3]" + setUp,
                            "[sanqo_earn_helpmove] [opponent: Computer_Hard] [move_number: 42]",
                            "[sanqo_quit]" + quit));
}

TEST_F(GameEvents, OfTheDarkGameBetweenTwoPeople) {
    // A human opponent has no difficulty added here, although SendAll sets Hard.
    const std::string setUp = " [opponent: Human] [player1_color: Black] [go_first: Alternative]";
    const std::string end = " [move_number: 42] [opponent: Human]" + tally;
    EXPECT_THAT(
        SendAll(GameData::GameMode::Dark, PlayerType::Human),
        ElementsAre("[darkchess_start]" + setUp, "[darkchess_win]" + end, "[darkchess_loss]" + end,
                    "[darkchess_loss]" + end, "[darkchess_restart] [move_number: 42] [game_count: 3]" + setUp,
                    "[darkchess_earn_helpmove] [opponent: Computer_Hard] [move_number: 42]",
                    "[darkchess_quit]" + quit));
}

TEST_F(GameEvents, OfAPuzzle) {
    // Puzzle events name the puzzle in place of opponent, colour and first move, and a win is sent
    // as solved.
    const std::string end = " [puzzle_id: 9] [move_number: 42]" + tally;
    EXPECT_THAT(SendAll(GameData::GameMode::Puzzle, PlayerType::Computer),
                ElementsAre("[puzzlechess_start] [puzzle_id: 9]", "[puzzlechess_solved]" + end,
                            "[puzzlechess_loss]" + end, "[puzzlechess_loss]" + end,
                            "[puzzlechess_restart] [move_number: 42] [game_count: 3] [puzzle_id: 9]",
                            "[puzzlechess_earn_helpmove] [puzzle_id: 9] [move_number: 42]",
                            "[puzzlechess_quit]" + quit));
}

}  // namespace
