/*
 * Forwards consent questions to the current consent provider, which is looked up anew at each use,
 * and has a fallback for when there is none. Gathering is an update followed, if needed, by a
 * form, and the caller's callback is handed along so that it reports the end of whichever step
 * comes last.
 */
#include "services/ads/ads_consent_manager.h"

#include "base/log.h"
#include "platform/scene/runtime.h"
#include "services/providers/providers.h"

namespace TolkAdmob {

using namespace Services;

namespace {

ConsentProvider* Provider() {
    return Providers::Current().consent.get();
}

// Providers may count on being given something to call.
ConsentCallback OrNothing(ConsentCallback callback) {
    return callback ? std::move(callback) : [](const Error&) {};
}

}  // namespace

bool AdsConsentManager::CanRequestAds() {
    return Provider() && Provider()->CanRequestAds();
}

std::string_view AdsConsentManager::StatusName() {
    // No provider counts as Unknown, which takes the default branch together with a status not
    // named here.
    switch (Provider() ? Provider()->Status() : ConsentStatus::Unknown) {
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
        default: return "Unknown";
    }
}

void AdsConsentManager::GatherConsent(std::vector<std::string> testDeviceIds, ConsentCallback onComplete) {
    LogInfo("GatherConsent");
    const ConsentCallback complete = OrNothing(std::move(onComplete));
    // With no service the callback still runs, at once and with an empty error, so the caller must
    // ask CanRequestAds, which is then false.
    if (!Provider()) return complete({});

    const bool isDebugBuild = Platform::Runtime::Current().application.isDebugBuild;
    const ConsentRequest request{
        .underAgeOfConsent = false,
        .testDeviceIds = std::move(testDeviceIds),
        .debugGeography = isDebugBuild ? DebugGeography::EuropeanEconomicArea : DebugGeography::Disabled};

    Provider()->Update(request, [complete](const Error& error) {
        // An error, or permission that already stands, ends the gathering without a form; in the
        // second case complete receives the empty error.
        if (error || CanRequestAds()) return complete(error);
        Provider()->ShowFormIfRequired(complete);
    });
}

void AdsConsentManager::OpenPrivacyOptions() {
    ShowPrivacyOptionsForm([](const Error& error) {
        if (error) return Base::LogError("Failed to show consent privacy form with error: {}", *error);
        Base::LogInfo("Privacy form opened successfully.");
    });
}

void AdsConsentManager::ShowPrivacyOptionsForm(ConsentCallback onComplete) {
    Base::LogInfo("Showing privacy options form.");
    const ConsentCallback complete = OrNothing(std::move(onComplete));
    // Unlike in GatherConsent, a missing service is an error here, because the form that was asked
    // for cannot appear.
    Provider() ? Provider()->ShowPrivacyOptions(complete) : complete("There is no consent service.");
}

void AdsConsentManager::ResetConsentInformation() {
    if (Provider()) Provider()->Reset();
}

void AdsConsentManager::LogInfo(std::string_view infoMsg) {
    Base::LogInfo("{}: {}", LOG_TAG, infoMsg);
}

}  // namespace TolkAdmob
