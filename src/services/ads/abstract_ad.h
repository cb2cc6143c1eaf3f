// What the wrappers of the four kinds of ad share: the unit, the detail log, and the hold on the provider's
// ad.
//
// Whatever a wrapper hands to the provider is bound to `request`, which ends when the ad is let go. So a load
// that completes too late is dropped and its ad released, and a wrapper may be deleted inside its own events.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/ads/ad_settings.h"
#include "services/providers/ad_provider.h"

namespace TolkAdmob {

class AbstractAd {
public:
    explicit AbstractAd(const AdUnit& adUnit);
    AbstractAd(std::string name, std::string androidAdUnitId, std::string iosAdUnitId);
    virtual ~AbstractAd() = default;

    const std::string& Name() const { return name; }
    virtual std::string_view LogTag() const = 0;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    bool ShowDetailsLog = false;
    bool IsLoading = false;

protected:
    // A kind's log lines for the events that every ad has. `paid` may use {currency} and {value}.
    struct EventTexts {
        std::string_view paid;
        std::string_view impression;
        std::string_view clicked;
        std::string_view opened;
        std::string_view closed;
        bool areDetails = true;
    };

    static Services::AdProvider& Provider();
    // For the unit's identifier on this platform.
    Services::AdRequest CreateAdRequest() const;

    // Written only while ShowDetailsLog is on.
    void LogInfo(std::string_view msg) const;
    void LogWarning(std::string_view msg) const;
    void LogEvents(Services::ServedAd& ad, const EventTexts& texts) const;

    // The provider's end of a load; `onLoad` is called only while the load is still wanted.
    template <class View, class Wrapper>
    Services::LoadCallback<View> BeginLoad(void (Wrapper::*onLoad)(std::unique_ptr<View>,
                                                                   const Services::Error&)) {
        IsLoading = true;
        return BoundTo(request, [this, onLoad](std::unique_ptr<View> view, const Services::Error& error) {
            IsLoading = false;
            (static_cast<Wrapper*>(this)->*onLoad)(std::move(view), error);
        });
    }

    // Lets go of the ad, or of the load that would bring one. Tells whether there was an ad.
    template <class View>
    bool Release(std::unique_ptr<View>& view) {
        request.Cancel();
        IsLoading = false;
        return std::exchange(view, nullptr) != nullptr;
    }

    Platform::Scope request;

private:
    std::string androidAdUnitId;
    std::string iosAdUnitId;
    std::string name;
};

}  // namespace TolkAdmob
