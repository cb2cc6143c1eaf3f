// What the source files of AdsManager share; not for its users.
#pragma once

#include "base/log.h"
#include "services/ads/ads_manager.h"

namespace TolkAdmob {

// A line of the facade's log.
template <Base::LogLevel LEVEL>
struct FacadeLog {
    // The message is formatted first and then passed on as an argument, so braces in an ad's name
    // are not read as placeholders.
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        Base::WriteLog(LEVEL, fmt::format("{}: {}", AdsManager::LogTag,
                                          fmt::format(format, std::forward<Args>(args)...)));
    }
};

inline constexpr FacadeLog<Base::LogLevel::Info> Inform;
inline constexpr FacadeLog<Base::LogLevel::Warning> Warn;
inline constexpr FacadeLog<Base::LogLevel::Error> Complain;

// The slot must be empty: an ad still in it would be deleted without a call to its Destroy. The
// reference lasts until the slot is discarded or filled again.
template <class Ad>
Ad& AdsManager::Create(std::unique_ptr<Ad>& slot, const AdUnit& unit, std::string_view operation) {
    slot = std::make_unique<Ad>(unit);
    slot->ShowDetailsLog = adSettings.ShowDetailsLog;
    Inform("{} {}", operation, unit.Name);
    return *slot;
}

template <class Ad>
bool AdsManager::Discard(std::unique_ptr<Ad>& slot, std::string_view operation) {
    // The slot is already empty while Destroy runs, and the ad lives until the return, because the
    // log line still needs its name.
    const std::unique_ptr<Ad> ad = std::move(slot);
    if (!ad) return false;
    ad->Destroy();
    Inform("{} {} completed.", operation, ad->Name());
    return true;
}

}  // namespace TolkAdmob
