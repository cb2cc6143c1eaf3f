// Analytics and crash reports without a network: each is a bounded journal in the user's data folder.
#pragma once

#include <string>

#include "platform/scene/application.h"
#include "services/local/journal.h"
#include "services/providers/analytics_provider.h"
#include "services/providers/crash_provider.h"

namespace Services::Local {

// Gives each kind of report a Journal of its own, with a file name and a size limit fixed per
// class. Analytics lines are written when LogEvent is called, whereas crash reports come in
// through a listener on the application.
class LocalAnalytics final : public AnalyticsProvider {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::size_t LIMIT_BYTES = 256 * 1024;

    explicit LocalAnalytics(const Platform::Application& application);

    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    Journal journal;
};

class LocalCrashReports final : public CrashProvider {
public:
    static constexpr std::string_view FILE_NAME = "crashes.jsonl";
    static constexpr std::size_t LIMIT_BYTES = 64 * 1024;

    explicit LocalCrashReports(Platform::Application& application);

    void CheckAndFixDependencies(std::function<void(const Error&)> onComplete) override;

private:
    void Record(const std::string& what);

    Journal journal;
    // The text last passed to Record, which skips one equal to it. Only repeats in a row are
    // skipped: A, A, B, A is recorded as A, B, A.
    std::optional<std::string> lastRecorded;
    // Owns the exception listener, which captures this. Being declared last, it is destroyed
    // first, before the members that Record uses.
    Platform::Owner self;
};

}  // namespace Services::Local
