// The steps from nothing to a scene, for the game and for the tools that stand in for its player.
#pragma once

#include <filesystem>
#include <string_view>

#include "app/options.h"
#include "platform/scene/runtime.h"

namespace App {

// The facts of this build. Its assets are those beside the executable, or else those it was built from.
Platform::Application ThisApplication(Base::Folder dataFolder);

// Checks the fonts and registers the content; throws for what is missing or broken.
void Install(Platform::Runtime& runtime);

// The scene is there after the next step. Throws a UsageError for an unknown name.
void LoadScene(Platform::Runtime& runtime, std::string_view name);

}  // namespace App
