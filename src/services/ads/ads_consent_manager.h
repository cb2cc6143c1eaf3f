// Asks the consent service whether ads may be requested, and has it show its forms. Keeps nothing itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/providers/consent_provider.h"

namespace TolkAdmob {

struct AdsConsentManager {
    static constexpr std::string_view LOG_TAG = "AdsConsentManager";

    static bool CanRequestAds();
    // The consent service's name for where things stand.
    static std::string_view StatusName();

    // Refreshes the consent information and shows the form when one is required.
    static void GatherConsent(std::vector<std::string> testDeviceIds, Services::ConsentCallback onComplete);

    static void OpenPrivacyOptions();
    static void ShowPrivacyOptionsForm(Services::ConsentCallback onComplete);
    static void ResetConsentInformation();

    static void LogInfo(std::string_view infoMsg);
};

}  // namespace TolkAdmob
