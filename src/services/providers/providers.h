// The outside services of a run. Whoever starts the app plugs in a provider for each before the first scene
// loads; a service that is left without one is simply off.
#pragma once

#include <memory>

#include "services/providers/ad_provider.h"
#include "services/providers/analytics_provider.h"
#include "services/providers/consent_provider.h"
#include "services/providers/crash_provider.h"

namespace Services {

struct Providers {
    static Providers& Current();

    std::unique_ptr<AdProvider> ads;
    std::unique_ptr<ConsentProvider> consent;
    std::unique_ptr<AnalyticsProvider> analytics;
    std::unique_ptr<CrashProvider> crashes;
};

}  // namespace Services
