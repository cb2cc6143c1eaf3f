// What can be chosen for each option and setting, with the term and the icon that stand for it. A picker
// offers a list, and the option's button looks its value up in the same one.
#pragma once

#include <string_view>
#include <vector>

#include "game/data/game_data.h"
#include "menu/data/menu_icon_resources.h"

namespace App::Data {

template <class Value>
struct Choice {
    Value value;
    std::string_view term;
    Platform::SpriteRef icon;
};

template <class Value>
using Choices = std::vector<Choice<Value>>;

// The dark game's computer goes no further.
inline constexpr GameData::Difficulties HARDEST_DARK_DIFFICULTY = GameData::Difficulties::Good;

Choices<GameData::GameMode> GameModeChoices(const MenuIconResources& icons);
Choices<Sanqo::Core::PlayerType> OpponentChoices(const MenuIconResources& icons);
// The strengths that the computer offers in a game of that mode.
Choices<GameData::Difficulties> DifficultyChoices(const MenuIconResources& icons, GameData::GameMode mode);
Choices<Sanqo::Core::PieceColor> ColorChoices(const MenuIconResources& icons);
Choices<GameData::GoFirstType> GoFirstChoices(const MenuIconResources& icons);

constexpr std::string_view SwitchTerm(bool on) {
    return on ? "setting_abstract_on" : "setting_abstract_off";
}

inline Choices<bool> SwitchChoices(const Platform::SpriteRef& onIcon, const Platform::SpriteRef& offIcon) {
    return {{true, SwitchTerm(true), onIcon}, {false, SwitchTerm(false), offIcon}};
}

}  // namespace App::Data
