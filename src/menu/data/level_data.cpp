/*
 * Loads the environments, checking each scene name against the known ones and turning each picture
 * name into a sprite.
 */
#include "menu/data/level_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "menu/data/text_list.h"
#include "platform/storage/assets.h"

namespace App::Data {

LevelData LevelData::Load(const std::filesystem::path& file, const std::filesystem::path& assetFolder,
                          std::span<const std::string> knownScenes) {
    LevelData data;
    Platform::ReadJsonAsset(file, [&](const nlohmann::json& json) {
        data.levelSceneName = ReadTextList(json, "levelSceneName", [&](const std::string& scene) {
            Require(std::ranges::count(knownScenes, scene) > 0, "is no environment");
        });
        // The check is used here to load the picture, so that an exception from loading is
        // reported with its entry; the returned names are not needed.
        ReadTextList(json, "levelSprites", [&](const std::string& picture) {
            data.levelSprites.push_back(Platform::LoadPictureSprite(assetFolder / picture));
        });
        Require(!data.levelSceneName.empty(), "levelSceneName is empty");
        // The gallery uses one index for both lists, so they must match in length.
        Require(data.levelSprites.size() == data.levelSceneName.size(),
                fmt::format("levelSprites has {} entries and levelSceneName has {}", data.levelSprites.size(),
                            data.levelSceneName.size()));
    });
    return data;
}

}  // namespace App::Data
