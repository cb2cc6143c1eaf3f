/*
 * Reads assets as text or JSON, turning system errors while reading and standard exceptions from
 * parsing or the callback into AssetError.
 */
#include "platform/storage/assets.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "base/files.h"

namespace Platform {

std::string ReadAsset(const std::filesystem::path& file) {
    try {
        return Base::ReadFile(file);
    } catch (const std::system_error& error) {
        throw AssetError(file, error.code().message());
    }
}

void ReadJsonAsset(const std::filesystem::path& file,
                   const std::function<void(const nlohmann::json&)>& read) {
    const std::string text = ReadAsset(file);
    try {
        read(nlohmann::json::parse(text));
    } catch (const AssetError&) {
        // AssetError is a std::exception too, so the clause below would put this file's name
        // before its message.
        throw;
    } catch (const std::exception& error) {
        throw AssetError(file, error.what());
    }
}

}  // namespace Platform
