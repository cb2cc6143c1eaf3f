// Outside services that do as a test says. They answer nothing by themselves: each answer waits in a queue
// until the test delivers it, as late and in whatever order it likes, and fails if the script says so then.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/random.h"
#include "services/providers/providers.h"

namespace Testing {

class ScriptedServices {
public:
    struct Script {
        bool startFails = false;
        bool loadsFail = false;
        bool showsFail = false;
        bool analyticsThrows = false;
        Services::Error consentUpdateError;
        Services::Error consentFormError;
        bool formIsAccepted = true;
        Services::Error crashDependencies;
    };

    struct LoggedEvent {
        std::string name;
        Services::EventParameters parameters;

        bool operator==(const LoggedEvent&) const = default;
    };

    // Takes the place of all the current run's providers; call it before any ad is asked for.
    static ScriptedServices& Install();

    std::size_t Pending() const { return answers.size(); }
    void Deliver(std::size_t index);
    // Oldest first, until none is left.
    void DeliverAll();

    // The player's part in the full-screen ad that is showing. Without one they do nothing.
    bool IsAdShowing() const { return static_cast<bool>(showing); }
    void EarnReward();
    void CloseAd();

    // One frame of a bad network and an impatient player: may deliver any answer, fail it, or close the ad.
    void Meddle(Base::Random& random);

    Script script;
    bool hasConsent = true;

    // What the services have seen.
    Services::AdConfiguration configuration;
    Services::ConsentRequest consentRequest;
    int starts = 0;
    int formsShown = 0;
    int adsShown = 0;
    int liveAds = 0;  // Handed out and not yet released.
    int visibleBanners = 0;
    std::vector<std::string> requestedUnits;
    std::vector<std::string> overlayCalls;
    std::vector<LoggedEvent> events;

private:
    template <class View>
    class Ad;
    class Banner;
    class FullScreen;
    class Overlay;
    class Ads;
    class Consent;
    class Analytics;
    class Crashes;

    std::vector<Platform::Action> answers;
    Platform::Handle<FullScreen> showing;
};

}  // namespace Testing
