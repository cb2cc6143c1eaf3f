// The sounds of the game as a whole. Those of the pieces are in PieceResource.
#pragma once

#include "platform/audio/audio.h"

namespace App::Data {

// One for the run: runtime.Shared<GameSounds>().
struct GameSounds {
    Platform::AudioClipRef soundGameWin;
    Platform::AudioClipRef soundGameLose;  // Also for a draw.
    Platform::AudioClipRef soundBoardRestart;
    Platform::AudioClipRef soundIncorrectPrompt;  // The move would leave the own general in check.
};

}  // namespace App::Data
