/*
 * Asks the current crash provider to check its dependencies, and only logs the call when there is
 * no provider. An Error that holds a text means failure and an empty one success, so only the
 * former becomes an error line.
 */
#include "services/crash/crashlytics_manager.h"

#include <stdexcept>

#include "base/log.h"
#include "services/providers/providers.h"

namespace TolkCrashlytics {

void CrashlyticsManager::Initialize() {
    Base::LogInfo("CrashlyticsManager: Initialize");
    const auto& provider = Services::Providers::Current().crashes;
    if (!provider) return;
    provider->CheckAndFixDependencies([](const Services::Error& status) {
        if (status) Base::LogError("Could not resolve all Firebase dependencies: {0}", *status);
    });
}

void CrashlyticsManager::CrashTest() {
    throw std::runtime_error("Crashlytics - CrashTest exception.");
}

}  // namespace TolkCrashlytics
