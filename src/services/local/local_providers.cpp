/*
 * Builds the four on-device providers and replaces the whole set in Providers::Current(), so those
 * plugged in before are dropped. Ads and consent each get their own copy of the looks.
 * LocalCrashReports starts listening for exceptions as soon as it is built.
 */
#include "services/local/local_providers.h"

#include "platform/scene/runtime.h"
#include "services/local/local_ads.h"
#include "services/local/local_consent.h"
#include "services/local/local_reports.h"
#include "services/providers/providers.h"

namespace Services::Local {

void InstallProviders(const CardLooks& looks, float quietSeconds) {
    Platform::Application& application = Platform::Runtime::Current().application;
    Providers::Current() = {.ads = std::make_unique<LocalAds>(looks),
                            .consent = std::make_unique<LocalConsent>(looks, quietSeconds),
                            .analytics = std::make_unique<LocalAnalytics>(application),
                            .crashes = std::make_unique<LocalCrashReports>(application)};
}

}  // namespace Services::Local
