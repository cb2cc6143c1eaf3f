// The two kinds of ad that cover the screen. Each show ends by running the close actions once, whether the
// ad closed, failed to show or was not ready.
#pragma once

#include <vector>

#include "services/ads/abstract_ad.h"

namespace TolkAdmob {

class FullScreenAd : public AbstractAd {
public:
    using AbstractAd::AbstractAd;

    bool CanShowAd() const { return view && view->CanShow(); }

    // Run in order. One of them may delete this wrapper; the rest still run.
    std::vector<Platform::Action> OnAdClosed;

protected:
    void RunCloseActions();

    std::unique_ptr<Services::FullScreenView> view;
};

class InterstitialAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;

    std::string_view LogTag() const override { return "TolkAdmob.InterstitialAd"; }

    void Load() override;
    void Show() override;
    void Destroy() override;

private:
    void OnLoad(std::unique_ptr<Services::FullScreenView> ad, const Services::Error& error);
    void RegisterEventHandlers(Services::FullScreenView& ad);
    void invokeAdClosedAction();
};

using UserEarnedRewardEvent = Platform::Event<const Services::Reward&>;

class RewardedAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;

    std::string_view LogTag() const override { return "TolkAdmob.RewardedAd"; }

    void Load() override;
    void Show() override;
    void Destroy() override { Release(view); }

    Services::RewardCallback OnUserEarnedReward;

private:
    void OnLoad(std::unique_ptr<Services::FullScreenView> ad, const Services::Error& error);
    void RegisterEventHandlers(Services::FullScreenView& ad);
};

}  // namespace TolkAdmob
