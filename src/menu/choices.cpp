/*
 * Builds the lists of values, terms and icons that the menu's pickers offer. The lists are fixed
 * except for the difficulties, which depend on the game mode. Each call makes a new list from the
 * icons passed in.
 */
#include "menu/choices.h"

namespace App::Data {

using Sanqo::Core::PieceColor;
using Sanqo::Core::PlayerType;

Choices<GameData::GameMode> GameModeChoices(const MenuIconResources& icons) {
    return {{GameData::GameMode::Classic, "game_mode_classic", icons.icGameModeClassic},
            {GameData::GameMode::Dark, "game_mode_darkchess", icons.icGameModeDarkchess}};
}

Choices<PlayerType> OpponentChoices(const MenuIconResources& icons) {
    return {{PlayerType::Computer, "opponent_computer", icons.icOpponentComputer},
            {PlayerType::Human, "opponent_human", icons.icOpponentHuman}};
}

Choices<GameData::Difficulties> DifficultyChoices(const MenuIconResources& icons, GameData::GameMode mode) {
    // The order must follow the enum's values, because one number picks the value, the term and
    // the icon.
    constexpr std::array TERMS{"difficulty_easy", "difficulty_normal", "difficulty_good",
                               "difficulty_hard", "difficulty_master", "difficulty_grandmaster"};
    // The dark list ends with Good, the other with Grandmaster; the bound is included.
    const GameData::Difficulties hardest =
        mode == GameData::GameMode::Dark ? HARDEST_DARK_DIFFICULTY : GameData::Difficulties::Grandmaster;
    Choices<GameData::Difficulties> choices;
    for (int level = 0; level <= static_cast<int>(hardest); ++level) {
        // A difficulty added to the enum without a term and an icon makes at() throw instead of
        // reading past the arrays.
        choices.push_back({GameData::Difficulties{level}, TERMS.at(level), icons.icDifficulties.at(level)});
    }
    return choices;
}

Choices<PieceColor> ColorChoices(const MenuIconResources& icons) {
    return {{PieceColor::Red, "piece_color_red", icons.icPieceColorRed},
            {PieceColor::Black, "piece_color_black", icons.icPieceColorBlack}};
}

Choices<GameData::GoFirstType> GoFirstChoices(const MenuIconResources& icons) {
    return {{GameData::GoFirstType::Alternative, "go_first_alternative", icons.icGoFirstAlternative},
            {GameData::GoFirstType::AlwaysRed, "go_first_red", icons.icPieceColorRed},
            {GameData::GoFirstType::AlwaysBlack, "go_first_black", icons.icPieceColorBlack}};
}

}  // namespace App::Data
