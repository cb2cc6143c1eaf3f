#include "game/data/game_data.h"

#include <initializer_list>

namespace App::Data {
namespace {

// These enums come back from the save file, and so may hold any number.
template <class Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::to_string(index);
}

}  // namespace

std::string ToString(GameData::GameMode value) {
    return NameOf(value, {"Classic", "Dark", "Puzzle"});
}

std::string ToString(GameData::Difficulties value) {
    return NameOf(value, {"Easy", "Normal", "Good", "Hard", "Master", "Grandmaster", "AboveAll"});
}

std::string ToString(GameData::GoFirstType value) {
    return NameOf(value, {"Alternative", "AlwaysRed", "AlwaysBlack"});
}

}  // namespace App::Data
