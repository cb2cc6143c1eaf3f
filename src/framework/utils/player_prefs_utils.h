// The preference store with every read and write logged, and every write saved at once.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TolkCommon::Utils {

struct PlayerPrefsUtils {
    static constexpr std::string_view LOG_TAG = "PlayerPrefsUtils";

    static int LoadInt(std::string_view key, int defaultVal);
    static void SaveInt(std::string_view key, int saveValue);

    // Stored as 1 or 0; any other number reads as true.
    static bool LoadBool(std::string_view key, bool defaultVal) {
        return LoadInt(key, defaultVal ? 1 : 0) != 0;
    }
    static void SaveBool(std::string_view key, bool saveValue) { SaveInt(key, saveValue ? 1 : 0); }

    static std::string LoadString(std::string_view key, std::string_view defaultVal);
    static void SaveString(std::string_view key, std::string_view saveValue);

    // An empty list reads as the default. Throws std::invalid_argument for a text that is no list.
    static std::vector<int> LoadIntArray(std::string_view key, const std::vector<int>& defaultArray);
    static void SaveIntArray(std::string_view key, std::span<const int> values);

    // Neither logged nor saved.
    static void DeleteSave(std::string_view key);
    static void Save();
};

}  // namespace TolkCommon::Utils
