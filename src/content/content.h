// All that is authored, handed to a runtime: scenes, templates and settings assets.
#pragma once

#include <string_view>

namespace Platform {
class Runtime;
}

namespace Content {

inline constexpr std::string_view FIRST_SCENE = "MenuScene";

// Loads no scene yet. Throws AssetError for a data file that is missing or makes no sense.
void Register(Platform::Runtime& runtime);

}  // namespace Content
