#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace App::Data {

// The environments in the gallery's order. One for the run: runtime.Shared<LevelData>().
struct LevelData {
    // Throws AssetError, naming the entry, unless there is a level and each has a picture in the asset folder
    // and one of `knownScenes`.
    static LevelData Load(const std::filesystem::path& file, const std::filesystem::path& assetFolder,
                          std::span<const std::string> knownScenes);

    const std::string& GetLevelScene(int envIndex) const { return levelSceneName.at(envIndex); }
    // The term of its name in the gallery.
    std::string GetLevelTerm(int envIndex) const { return "level_" + GetLevelScene(envIndex); }

    std::vector<Platform::SpriteRef> levelSprites;
    std::vector<std::string> levelSceneName;
};

}  // namespace App::Data
