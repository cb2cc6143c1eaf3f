// Every sound of the game, synthesised on first use: wood, and a few plucked strings.
#pragma once

#include "platform/audio/audio.h"

namespace Content {

// One for the run: runtime.Shared<Sounds>().
struct Sounds {
    Sounds();

    Platform::AudioClipRef move;      // A piece set down.
    Platform::AudioClipRef slide;     // A piece pushed one step; meant for a quarter of the volume.
    Platform::AudioClipRef capture;   // A piece slapped onto another.
    Platform::AudioClipRef refusal;   // Two dull knocks.
    Platform::AudioClipRef newBoard;  // A whole set rattling into place.
    Platform::AudioClipRef win;
    Platform::AudioClipRef lose;
    Platform::AudioClipRef button;  // A light tick.
    Platform::AudioClipRef hint;    // A help move granted.
};

}  // namespace Content
