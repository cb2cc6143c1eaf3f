/*
 * Wraps the runtime's preference store. Loads read a value, log it and return it without writing a
 * default back; saves write it, log it and flush through Save. Integer lists travel as one string
 * through the string functions and so get the same logging and saving.
 */
#include "framework/utils/player_prefs_utils.h"

#include "base/log.h"
#include "framework/utils/string_utils.h"
#include "platform/scene/runtime.h"

namespace TolkCommon::Utils {
namespace {

Platform::Preferences& Store() {
    return Platform::Runtime::Current().preferences;
}

template <class Value>
void LogAccess(std::string_view operation, std::string_view key, const Value& value) {
    // Gives lines such as PlayerPrefsUtils - SaveInt: [level, 3].
    Base::LogInfo("{} - {}: [{}, {}]", PlayerPrefsUtils::LOG_TAG, operation, key, value);
}

}  // namespace

int PlayerPrefsUtils::LoadInt(std::string_view key, int defaultVal) {
    const int value = Store().GetInt(key, defaultVal);
    LogAccess("LoadInt", key, value);
    return value;
}

void PlayerPrefsUtils::SaveInt(std::string_view key, int saveValue) {
    Store().SetInt(key, saveValue);
    LogAccess("SaveInt", key, saveValue);
    Save();
}

std::string PlayerPrefsUtils::LoadString(std::string_view key, std::string_view defaultVal) {
    std::string value = Store().GetString(key, defaultVal);
    LogAccess("LoadString", key, value);
    return value;
}

void PlayerPrefsUtils::SaveString(std::string_view key, std::string_view saveValue) {
    LogAccess("SaveString", key, saveValue);
    Store().SetString(key, saveValue);
    Save();
}

std::vector<int> PlayerPrefsUtils::LoadIntArray(std::string_view key, const std::vector<int>& defaultArray) {
    // With no text stored, the empty fallback parses to no value, and defaultArray is returned.
    return StringUtils::IntArrayFromString(LoadString(key, "")).value_or(defaultArray);
}

void PlayerPrefsUtils::SaveIntArray(std::string_view key, std::span<const int> values) {
    SaveString(key, StringUtils::StringFromIntArray(values));
}

void PlayerPrefsUtils::DeleteSave(std::string_view key) {
    // No Save follows, so the caller flushes; several deletions can share one call.
    Store().DeleteKey(key);
}

void PlayerPrefsUtils::Save() {
    Store().Save();
}

}  // namespace TolkCommon::Utils
