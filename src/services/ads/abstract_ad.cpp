/*
 * Turns an ad unit into a request for the running platform and ties the events of a provider's ad
 * to log lines. The listeners are registered under request, the scope that Release cancels. Detail
 * lines go through LogInfo and so depend on ShowDetailsLog, while other event lines are written
 * regardless.
 */
#include "services/ads/abstract_ad.h"

#include "base/log.h"
#include "platform/scene/runtime.h"
#include "services/providers/providers.h"

namespace TolkAdmob {

AbstractAd::AbstractAd(const AdUnit& adUnit)
    : AbstractAd(adUnit.Name, adUnit.AndroidAdUnitId, adUnit.IosAdUnitId) {}

// Inside the parentheses the names mean the parameters, so the moves empty those and not the
// fields.
AbstractAd::AbstractAd(std::string name, std::string androidAdUnitId, std::string iosAdUnitId)
    : androidAdUnitId(std::move(androidAdUnitId)),
      iosAdUnitId(std::move(iosAdUnitId)),
      name(std::move(name)) {}

Services::AdProvider& AbstractAd::Provider() {
    const auto& provider = Services::Providers::Current().ads;
    if (!provider) throw std::logic_error("an ad was loaded without an advertising provider");
    return *provider;
}

Services::AdRequest AbstractAd::CreateAdRequest() const {
    switch (Platform::Runtime::Current().application.platform) {
        case Platform::DevicePlatform::Android: return {androidAdUnitId};
        case Platform::DevicePlatform::IPhone: return {iosAdUnitId};
        default: return {std::string(AdConstants::AD_ID_UNUSED)};
    }
}

void AbstractAd::LogInfo(std::string_view msg) const {
    if (ShowDetailsLog) Base::LogInfo("{}: {}", LogTag(), msg);
}

void AbstractAd::LogWarning(std::string_view msg) const {
    if (ShowDetailsLog) Base::LogWarning("{}: {}", LogTag(), msg);
}

void AbstractAd::LogEvents(Services::ServedAd& ad, const EventTexts& texts) const {
    // The flag is copied because texts is only a reference and may be gone when an event fires.
    const auto write = [this, isDetail = texts.areDetails](std::string_view line) {
        isDetail ? LogInfo(line) : Base::LogInfo("{}", line);
    };
    const auto echo = [&](Platform::Event<>& event, std::string_view line) {
        event.AddListener(request, [write, line] { write(line); });
    };

    ad.OnPaid.AddListener(request, [write, line = texts.paid](const Services::AdValue& paid) {
        // With "{value} {currency}", 5 and USD give "5 USD". A text may leave either out, since
        // fmt ignores unused named arguments.
        write(fmt::format(fmt::runtime(line), fmt::arg("currency", paid.currencyCode),
                          fmt::arg("value", paid.value)));
    });
    echo(ad.OnImpressionRecorded, texts.impression);
    echo(ad.OnClicked, texts.clicked);
    echo(ad.OnFullScreenOpened, texts.opened);
    echo(ad.OnFullScreenClosed, texts.closed);
}

}  // namespace TolkAdmob
