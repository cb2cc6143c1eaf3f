// What the game needs of the service that asks for the player's privacy choices and keeps them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/providers/error.h"

namespace Services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Where test devices are taken to be, whatever their real place.
enum class DebugGeography { Disabled, EuropeanEconomicArea };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    std::vector<std::string> testDeviceIds;
    DebugGeography debugGeography = DebugGeography::Disabled;
};

using ConsentCallback = std::function<void(const Error&)>;

class ConsentProvider {
public:
    virtual ~ConsentProvider() = default;

    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;

    virtual void Update(const ConsentRequest& request, ConsentCallback onComplete) = 0;
    // Both call back when the form is dismissed, fails or turns out not to be needed.
    virtual void ShowFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual void ShowPrivacyOptions(ConsentCallback onDismissed) = 0;
    virtual void Reset() = 0;
};

}  // namespace Services
