/*
 * Writes analytics events and crash reports as JSON lines through Journal, each kind to its own
 * file in the application's data folder. Crash reports need no caller: the constructor subscribes
 * Record to the application's exceptions.
 */
#include "services/local/local_reports.h"

#include <nlohmann/json.hpp>

#include "platform/scene/runtime.h"

namespace Services::Local {

using Json = nlohmann::ordered_json;

LocalAnalytics::LocalAnalytics(const Platform::Application& application)
    : journal(application.dataFolder, std::string(FILE_NAME), LIMIT_BYTES) {}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    Json values = Json::object();
    // A name that occurs twice keeps its first place and its last value.
    for (const auto& [key, value] : parameters) values[key] = value;
    journal.Append({{"event", name}, {"parameters", values}});
}

LocalCrashReports::LocalCrashReports(Platform::Application& application)
    : journal(application.dataFolder, std::string(FILE_NAME), LIMIT_BYTES) {
    application.OnException.AddListener(self, [this](const std::string& what) { Record(what); });
}

void LocalCrashReports::CheckAndFixDependencies(std::function<void(const Error&)> onComplete) {
    // An empty Error stands for success.
    onComplete(journal.Prepare() ? Error() : "UnavailablePermission");
}

void LocalCrashReports::Record(const std::string& what) {
    // Counted in bytes, so the cut may split a UTF-8 character, which Journal::Append replaces
    // instead of throwing.
    constexpr std::size_t LONGEST_TEXT = 2000;
    // A fault that recurs every frame would push all other reports out within seconds.
    if (std::exchange(lastRecorded, what) == what) return;

    const auto& runtime = Platform::Runtime::Current();
    journal.Append({{"version", runtime.application.version},
                    {"scene", runtime.scenes.ActiveName()},
                    {"exception", what.substr(0, LONGEST_TEXT)}});
}

}  // namespace Services::Local
