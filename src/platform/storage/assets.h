// Reading the files that ship with the game. Whatever is wrong with one ends as an AssetError naming it.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

namespace Platform {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

std::string ReadAsset(const std::filesystem::path& file);

// Parses the file and hands it to `read`, which rejects it by throwing any standard exception.
void ReadJsonAsset(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read);

}  // namespace Platform
