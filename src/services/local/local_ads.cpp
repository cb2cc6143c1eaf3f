/*
 * Serves each ad request with a card after a short delay, or fails it when the unit id is empty.
 * Each ad holds a Posting, which is both the handle on its card and the owner of its delayed calls
 * and listeners, so deleting the ad ends them too. Ads refer back to the looks held by LocalAds,
 * so LocalAds has to outlive them.
 */
#include "services/local/local_ads.h"

#include "platform/scene/runtime.h"

namespace Services::Local {

using namespace Platform;

namespace {

constexpr float LOAD_SECONDS = 0.05f;
constexpr const char* NO_UNIT = "The request names no ad unit.";

void AfterLoading(const Owner& owner, Action action) {
    Runtime::Current().tweens.DelayedCall(owner, LOAD_SECONDS, std::move(action));
}

// An ad's card on the screen, which goes with the ad.
class Posting : public Owner {
public:
    ~Posting() { TakeDown(); }

    void PutUp(const Template& dress) {
        TakeDown();
        card = &PutUpCard(dress);
        // Carries over a Hide that came before the card existed, such as one called while a banner
        // is still loading.
        card->SetActive(visible);
    }

    void SetVisible(bool show) {
        visible = show;
        if (card) card->SetActive(show);
    }

    // For a card that removes itself.
    void LetGo() { card = nullptr; }

private:
    void TakeDown() {
        if (card) card->Destroy();
    }

    Handle<SceneObject> card;
    bool visible = true;
};

class Banner final : public BannerView {
public:
    explicit Banner(Template dress) : dress(std::move(dress)) {}

    void Load(const AdRequest& request) override {
        // Captures the outcome of the check, because the request is only a reference and may be
        // gone when the delay is over.
        AfterLoading(posting, [this, isNamed = !request.unitId.empty()] {
            if (!isNamed) return OnLoadFailed.Raise(NO_UNIT);
            posting.PutUp(dress);
            // Comes last, since a listener may delete the banner.
            OnLoaded.Raise();
        });
    }
    void Show() override { posting.SetVisible(true); }
    void Hide() override { posting.SetVisible(false); }

private:
    Template dress;
    Posting posting;
};

class FullScreen final : public FullScreenView {
public:
    FullScreen(const CardLooks& looks, bool isRewarded) : looks(looks), isRewarded(isRewarded) {}

    bool CanShow() const override { return !used; }

    void Show(RewardCallback onReward) override {
        if (std::exchange(used, true)) return OnFullScreenFailed.Raise("The ad has been shown already.");

        posting.PutUp([&](SceneObject& object) {
            auto& card = object.Add<FullScreenCard>(isRewarded);
            card.OnFinished.AddListener(posting, [this, onReward](bool watched) {
                // The finished card destroys itself after LEAVE_SECONDS. If the ad did not let go,
                // deleting it in a callback would take the card down at once and cut its exit
                // short.
                posting.LetGo();
                if (watched) InvokeIfSet(onReward, Reward{.type = "placeholder", .amount = 1});
            });
            // A listener of its own, so that it is dropped if the reward deletes this ad.
            card.OnFinished.AddListener(posting, [this](bool) { OnFullScreenClosed.Raise(); });
            looks.fullScreen(object, card);
        });
        // A listener of OnFullScreenOpened may delete this ad. The lifetime is a local, so it can
        // be asked afterwards without touching a member.
        const Lifetime self = posting.GetLifetime();
        OnFullScreenOpened.Raise();
        if (self.IsAlive()) OnImpressionRecorded.Raise();
    }

private:
    const CardLooks& looks;
    bool isRewarded;
    bool used = false;
    Posting posting;
};

class NativeOverlay final : public NativeOverlayView {
public:
    explicit NativeOverlay(const CardLooks& looks) : looks(looks) {}

    // There is one template, whatever the style.
    void Render(const NativeTemplateStyle&, AdPosition position) override {
        // Rendering again replaces the previous card, and an earlier Hide still holds for the new
        // one.
        posting.PutUp([&](SceneObject& object) { looks.nativeOverlay(object, position); });
    }
    void Show() override { posting.SetVisible(true); }
    void Hide() override { posting.SetVisible(false); }
    std::string ResponseInfo() const override { return "a placeholder, served on the device"; }

private:
    const CardLooks& looks;
    Posting posting;
};

}  // namespace

template <class Ad, class View, class... Args>
void LocalAds::Serve(const AdRequest& request, LoadCallback<View> onLoad, Args... args) {
    // Captures copies of the request, the callback and the arguments, since Serve has returned by
    // the time this runs. The provider's own loads is the owner, because there is no ad yet to be
    // one.
    AfterLoading(loads, [=, this] {
        if (request.unitId.empty()) return onLoad(nullptr, NO_UNIT);
        onLoad(std::make_unique<Ad>(looks, args...), {});
    });
}

std::unique_ptr<BannerView> LocalAds::CreateBanner(BannerSize size, AdPosition position) {
    return std::make_unique<Banner>([=, this](SceneObject& object) { looks.banner(object, size, position); });
}

void LocalAds::LoadInterstitial(const AdRequest& request, LoadCallback<FullScreenView> onLoad) {
    // With false the card starts no countdown and finishes only through Close, so watched is false
    // and the reward callback is not called.
    Serve<FullScreen>(request, std::move(onLoad), false);
}

void LocalAds::LoadRewarded(const AdRequest& request, LoadCallback<FullScreenView> onLoad) {
    Serve<FullScreen>(request, std::move(onLoad), true);
}

void LocalAds::LoadNativeOverlay(const AdRequest& request, const NativeAdOptions&,
                                 LoadCallback<NativeOverlayView> onLoad) {
    Serve<NativeOverlay>(request, std::move(onLoad));
}

}  // namespace Services::Local
