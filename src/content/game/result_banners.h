// The words that end a game. Each letter is a chess piece, set down on a ribbon of silk under a seal.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace Content {

// Red pieces on cinnabar, with a sunburst and a shower of petals. Carries a GameWinText.
Platform::Template WinBanner(std::u32string word);
// Black pieces on ink, and a few petals falling. Carries a GameLoseText.
Platform::Template LossBanner(std::u32string word);
// Red and black pieces in turn, on jade. Carries a GameLoseText.
Platform::Template DrawBanner(std::u32string word);

}  // namespace Content
