/*
 * Stands in for the ad, consent, analytics and crash providers, which share one ScriptedServices
 * object by reference. Calls write what they were given into its counters and lists at once and
 * queue their outcomes in answers; Deliver takes one out and runs it. Queued actions read the
 * script when they run, so a test can change an outcome after the request. A full-screen show and
 * a logged event read it during the call itself. An ad that opens stays in showing until CloseAd
 * takes it or another one opens.
 */
#include "scripted_services/scripted_services.h"

#include <stdexcept>

#include "platform/scene/runtime.h"

namespace Testing {

using namespace Services;
using Platform::BoundTo;

// Counts itself in liveAds from construction to destruction, so a test can tell whether an ad was
// released. The queued answers of the derived classes capture a raw this, and the ad may be gone
// before they are delivered, hence BoundTo.
template <class View>
class ScriptedServices::Ad : public View, public Platform::Owner {
public:
    explicit Ad(ScriptedServices& services) : services(services) { ++services.liveAds; }
    ~Ad() override { --services.liveAds; }

protected:
    ScriptedServices& services;
};

class ScriptedServices::Banner final : public Ad<BannerView> {
public:
    // A new banner counts as visible before its load is answered. The member initializer of
    // visible has already run when the body calls Show.
    explicit Banner(ScriptedServices& services) : Ad(services) { Show(); }
    ~Banner() override { Hide(); }

    void Load(const AdRequest& request) override {
        services.requestedUnits.push_back(request.unitId);
        services.answers.push_back(BoundTo(
            *this, [this] { services.script.loadsFail ? OnLoadFailed.Raise("no fill") : OnLoaded.Raise(); }));
    }
    // exchange returns the old value: a hidden banner adds 1, one already visible adds 0. Hide
    // mirrors this, so repeated calls and the one in the destructor keep the count right.
    void Show() override { services.visibleBanners += !std::exchange(visible, true); }
    void Hide() override { services.visibleBanners -= std::exchange(visible, false); }

private:
    bool visible = false;
};

class ScriptedServices::FullScreen final : public Ad<FullScreenView> {
public:
    using Ad::Ad;

    // False from the first Show on, even if that one failed: an ad is good for one attempt.
    bool CanShow() const override { return !used; }

    void Show(RewardCallback onReward) override {
        if (std::exchange(used, true)) throw std::logic_error("an ad was shown twice");
        // Decided now, not on delivery, so a later change of the script leaves this show alone.
        // The reward callback is dropped and showing keeps its value.
        if (services.script.showsFail) {
            return services.answers.push_back(
                BoundTo(*this, [this] { OnFullScreenFailed.Raise("no screen"); }));
        }
        // All state is in place before the event goes out, so a handler may already call
        // EarnReward or CloseAd.
        reward = std::move(onReward);
        services.showing = this;
        ++services.adsShown;
        OnFullScreenOpened.Raise();
    }

    RewardCallback reward;

private:
    bool used = false;
};

class ScriptedServices::Overlay final : public Ad<NativeOverlayView> {
public:
    using Ad::Ad;

    void Render(const NativeTemplateStyle& style, AdPosition) override {
        services.overlayCalls.push_back("render " + style.templateId);
    }
    void Show() override { services.overlayCalls.emplace_back("show"); }
    void Hide() override { services.overlayCalls.emplace_back("hide"); }
    std::string ResponseInfo() const override { return "scripted"; }
};

class ScriptedServices::Ads final : public AdProvider {
public:
    explicit Ads(ScriptedServices& services) : services(services) {}

    void Configure(const AdConfiguration& configuration) override { services.configuration = configuration; }
    void Start(std::function<void(bool)> onComplete) override {
        ++services.starts;
        // onComplete is copied because the parameter is gone when the answer runs. The provider
        // itself is captured by pointer and has to live until then.
        services.answers.push_back([=, this] { onComplete(!services.script.startFails); });
    }

    std::unique_ptr<BannerView> CreateBanner(BannerSize, AdPosition) override {
        return std::make_unique<Banner>(services);
    }
    void LoadInterstitial(const AdRequest& request, LoadCallback<FullScreenView> onLoad) override {
        Load<FullScreen>(request, onLoad);
    }
    void LoadRewarded(const AdRequest& request, LoadCallback<FullScreenView> onLoad) override {
        Load<FullScreen>(request, onLoad);
    }
    void LoadNativeOverlay(const AdRequest& request, const NativeAdOptions&,
                           LoadCallback<NativeOverlayView> onLoad) override {
        Load<Overlay>(request, onLoad);
    }

private:
    // Made is the class to build, View the interface the callback takes. The ad is built only on
    // delivery, so a pending load adds nothing to liveAds, and a callback that drops the pointer
    // releases the ad at once.
    template <class Made, class View>
    void Load(const AdRequest& request, const LoadCallback<View>& onLoad) {
        services.requestedUnits.push_back(request.unitId);
        services.answers.push_back([=, this] {
            services.script.loadsFail ? onLoad(nullptr, "no fill")
                                      : onLoad(std::make_unique<Made>(services), {});
        });
    }

    ScriptedServices& services;
};

class ScriptedServices::Consent final : public ConsentProvider {
public:
    explicit Consent(ScriptedServices& services) : services(services) {}

    ConsentStatus Status() const override {
        return CanRequestAds() ? ConsentStatus::Obtained : ConsentStatus::Required;
    }
    bool CanRequestAds() const override { return services.hasConsent; }

    void Update(const ConsentRequest& request, ConsentCallback onComplete) override {
        services.consentRequest = request;
        services.answers.push_back([=, this] { onComplete(services.script.consentUpdateError); });
    }
    // Shows a form whatever hasConsent says, so formsShown tells whether the caller asked for one
    // needlessly.
    void ShowFormIfRequired(ConsentCallback onDismissed) override { ShowPrivacyOptions(onDismissed); }
    void ShowPrivacyOptions(ConsentCallback onDismissed) override {
        ++services.formsShown;
        services.answers.push_back([=, this] {
            // A form that failed leaves the earlier consent as it was. The new answer is stored
            // before the callback runs, so CanRequestAds is already right inside it.
            if (!services.script.consentFormError) services.hasConsent = services.script.formIsAccepted;
            onDismissed(services.script.consentFormError);
        });
    }
    void Reset() override { services.hasConsent = false; }

private:
    ScriptedServices& services;
};

class ScriptedServices::Analytics final : public AnalyticsProvider {
public:
    explicit Analytics(ScriptedServices& services) : services(services) {}

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        // Thrown before the event is recorded, so events holds only what was accepted.
        if (services.script.analyticsThrows) throw std::runtime_error("analytics are down");
        services.events.push_back({std::string(name), parameters});
    }

private:
    ScriptedServices& services;
};

class ScriptedServices::Crashes final : public CrashProvider {
public:
    explicit Crashes(ScriptedServices& services) : services(services) {}

    void CheckAndFixDependencies(std::function<void(const Error&)> onComplete) override {
        services.answers.push_back([=, this] { onComplete(services.script.crashDependencies); });
    }

private:
    ScriptedServices& services;
};

ScriptedServices& ScriptedServices::Install() {
    auto& services = Platform::Runtime::Current().Shared<ScriptedServices>();
    Providers::Current() = {.ads = std::make_unique<Ads>(services),
                            .consent = std::make_unique<Consent>(services),
                            .analytics = std::make_unique<Analytics>(services),
                            .crashes = std::make_unique<Crashes>(services)};
    return services;
}

void ScriptedServices::Deliver(std::size_t index) {
    // Moved out and erased before the call, because an answer may queue further ones and so
    // reallocate the vector. An index past the end throws from at().
    const Platform::Action answer = std::move(answers.at(index));
    answers.erase(answers.begin() + static_cast<std::ptrdiff_t>(index));
    answer();
}

void ScriptedServices::DeliverAll() {
    while (!answers.empty()) Deliver(0);
}

void ScriptedServices::EarnReward() {
    // The callback leaves the ad before it runs: it may release that very ad, and a second call
    // finds nothing to pay out.
    if (showing)
        Platform::InvokeIfSet(std::exchange(showing->reward, nullptr), Reward{.type = "coins", .amount = 10});
}

void ScriptedServices::CloseAd() {
    // showing is emptied first, so a handler that opens another ad does not have it wiped
    // afterwards.
    if (const auto ad = std::exchange(showing, nullptr)) ad->OnFullScreenClosed.Raise();
}

void ScriptedServices::Meddle(Base::Random& random) {
    // Range has to exclude its upper bound, as the index drawn below requires, so oneIn(4) is true
    // for 0 out of 0 to 3. The flags are drawn anew in each call, before the delivery that reads
    // them.
    const auto oneIn = [&random](int cases) { return random.Range(0, cases) == 0; };
    script.startFails = oneIn(8);
    script.loadsFail = oneIn(4);
    script.showsFail = oneIn(4);
    script.analyticsThrows = oneIn(4);
    if (!answers.empty() && oneIn(20)) Deliver(random.Range(0, static_cast<int>(answers.size())));
    if (oneIn(40)) EarnReward();
    if (oneIn(60)) CloseAd();
}

}  // namespace Testing
