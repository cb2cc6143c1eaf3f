#pragma once

#include <array>

#include "platform/ui/sprite.h"

namespace App::Data {

// The icons of every choice in the menus. One for the run: runtime.Shared<MenuIconResources>().
struct MenuIconResources {
    using Sprite = Platform::SpriteRef;

    Sprite icGameModeClassic, icGameModeDarkchess;
    Sprite icOpponentComputer, icOpponentHuman;
    std::array<Sprite, 6> icDifficulties;  // Easy to Grandmaster.
    Sprite icPieceColorRed, icPieceColorBlack;
    Sprite icGoFirstAlternative;
    Sprite icSoundOn, icSoundOff;
    Sprite icMoveIdeaOn, icMoveIdeaOff;
    Sprite icAbstractOn, icAbstractOff;
};

}  // namespace App::Data
