// The facade's start-up, its gate and its units. Each kind of ad has a source file of its own.
#include <stdexcept>

#include "platform/scene/runtime.h"
#include "services/ads/ads_consent_manager.h"
#include "services/ads/ads_manager_inl.h"
#include "services/ads/banner_ad.h"
#include "services/ads/full_screen_ads.h"
#include "services/ads/native_overlay_ad.h"
#include "services/providers/providers.h"

namespace TolkAdmob {

using Platform::InvokeIfSet;
using Platform::Runtime;

namespace {

// Returns a copy of the asset. When it is missing, a manager can still be built, and CanShowAd
// then answers false.
AdSettings LoadSettings() {
    const auto name = AdsManager::DefaultAppAdSettingsDir;
    if (const auto* settings = Runtime::Current().resources.Find<AdSettings>(name)) return *settings;
    Complain("Ads are off, because the settings asset {} is missing.", name);
    return {.AdEnabled = false};
}

}  // namespace

struct AdsManager::Statics {
    // Asking for them here makes them older than this, so they outlive the ads that they serve.
    Services::Providers& providers = Services::Providers::Current();
    std::unique_ptr<AdsManager> instance;
    // Empty before a start and after a failed one, true once the service runs. Only the empty
    // state lets InitializeGoogleMobileAds go ahead.
    std::optional<bool> _isInitialized;  // False while the service is starting.
};

AdsManager::Statics& AdsManager::State() {
    return Runtime::Current().Shared<Statics>();
}

AdsManager::AdsManager(AdSettings settings) : adSettings(std::move(settings)) {
    try {
        // If this throws, the assignment does not happen, so adUnitsDic stays empty and the
        // constructor still completes.
        adUnitsDic = BuildAdUnitsDic(adSettings.AdUnits);
    } catch (const std::invalid_argument& problem) {
        Complain("Ads are off, because {}.", problem.what());
        adSettings.AdEnabled = false;
    }
}

// Defined here because the header only declares the ad classes, and destroying a unique_ptr needs
// the complete type.
AdsManager::~AdsManager() = default;

void AdsManager::Initialize(Action initCompleteAction) {
    if (HasInitialized()) return InvokeIfSet(initCompleteAction);
    // An existing manager keeps its settings and goes through start-up again, which gives a failed
    // or refused start another chance.
    if (State().instance) return State().instance->initialize(initCompleteAction);
    Initialize(LoadSettings(), std::move(initCompleteAction));
}

void AdsManager::Initialize(AdSettings settings, Action initCompleteAction) {
    auto& instance = State().instance;
    // Settings given to a later call are dropped, because the first manager is kept.
    if (!instance) instance = std::make_unique<AdsManager>(std::move(settings));
    instance->initialize(initCompleteAction);
}

AdsManager& AdsManager::Instance() {
    // Initialize creates the manager before it looks for a provider, so the dereference below
    // holds even when no service can start.
    if (!State().instance) Initialize();
    return *State().instance;
}

bool AdsManager::HasInitialized() {
    return State()._isInitialized.value_or(false);
}

bool AdsManager::CanShowAd() {
    // Instance() is evaluated first, so merely asking can create the manager and begin its
    // start-up.
    return Instance().adSettings.AdEnabled && HasInitialized();
}

AdsManager::AdUnitsDic AdsManager::BuildAdUnitsDic(const std::vector<AdUnit>& adUnits) {
    AdUnitsDic units;
    for (const AdUnit& unit : adUnits) {
        if (unit.Name.empty()) throw std::invalid_argument("an ad unit has no name");
        // emplace leaves an existing entry alone and reports false, so a second unit named "home"
        // throws instead of replacing the first.
        if (!units.emplace(unit.Name, unit).second)
            throw std::invalid_argument("two ad units are named " + unit.Name);
    }
    return units;
}

bool AdsManager::PassesGate(std::string_view operation) {
    const bool canShowAd = CanShowAd();
    if (!canShowAd) Warn("{} skipped because CanShowAd {}.", operation, Base::BoolText(canShowAd));
    return canShowAd;
}

bool AdsManager::Admits(std::string_view operation) {
    if (!PassesGate(operation)) return false;
    Inform("{}", operation);
    return true;
}

void AdsManager::initialize(const Action& initCompleteAction) {
    if (!State().providers.ads) return;
    // This call can start the service on consent that already stands; the next one refreshes
    // consent and may start it later. Both can reach InitializeGoogleMobileAds, where
    // _isInitialized lets only one start through.
    InitializeGmaSdk(initCompleteAction);
    InitializeGoogleMobileAdsConsent(initCompleteAction);
}

void AdsManager::InitializeGmaSdk(const Action& initCompleteAction) {
    State().providers.ads->Configure({.pauseAppBehindAds = true,
                                      .raiseEventsOnMainThread = true,
                                      .testDeviceIds = adSettings.TestDeviceIds(),
                                      .maxContentRating = Services::ContentRating::General});

    const bool canRequestAds = AdsConsentManager::CanRequestAds();
    Inform("InitializeGmaSdk > AdsConsentManager.CanRequestAds {}", Base::BoolText(canRequestAds));
    if (canRequestAds) InitializeGoogleMobileAds(initCompleteAction);
}

void AdsManager::InitializeGoogleMobileAds(const Action& initCompleteAction) {
    Inform("InitializeGoogleMobileAds");
    // has_value is also true for a stored false, so a start still under way blocks another one,
    // and the action of this call is then not kept.
    if (State()._isInitialized.has_value()) return;

    // Set before Start, so that a callback arriving during the call cannot have its result
    // overwritten.
    State()._isInitialized = false;
    State().providers.ads->Start(BoundTo(*this, [initCompleteAction](bool started) {
        if (!started) {
            // Back to empty, so that a later Initialize may try again.
            State()._isInitialized.reset();
            return Complain("Google Mobile Ads initialization failed.");
        }
        State()._isInitialized = true;
        Inform("MobileAds.Initialize completed.");
        InvokeIfSet(initCompleteAction);
    }));
}

void AdsManager::InitializeGoogleMobileAdsConsent(const Action& initCompleteAction) {
    Inform("InitializeGoogleMobileAdsConsent");
    const auto onComplete = [this, initCompleteAction](const Services::Error& error) {
        if (error) {
            Base::LogError("Failed to gather consent with error: {}", *error);
        } else {
            Base::LogInfo("Google Mobile Ads consent updated: {0}", AdsConsentManager::StatusName());
        }
        // Asked after an error too, since a failed refresh need not end a permission that the
        // provider still reports.
        if (AdsConsentManager::CanRequestAds()) InitializeGoogleMobileAds(initCompleteAction);
    };
    // The callback captures this and may come long after the call, so it is bound to the manager's
    // life.
    AdsConsentManager::GatherConsent(adSettings.TestDeviceIds(), BoundTo(*this, onComplete));
}

const AdUnit* AdsManager::searchAdUnit(std::string_view name) const {
    const auto entry = adUnitsDic.find(name);
    // The pointer leads into the map, where std::map keeps an entry in place until it is erased.
    // Callers must test for null, which means an unknown name.
    if (entry != adUnitsDic.end()) return &entry->second;
    Complain("Ad unit name {} does NOT exists in AdSettings!", name);
    return nullptr;
}

}  // namespace TolkAdmob
