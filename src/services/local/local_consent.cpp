/*
 * Keeps the answer as one of two words in the preferences and derives the status from it. Callers
 * that want the form queue up in waiting; the first one schedules it, and the answer is saved
 * before any of them is called back. A stored answer, not the updated flag, is what allows ad
 * requests.
 */
#include "services/local/local_consent.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace Services::Local {

using namespace Platform;

namespace {

constexpr std::string_view ACCEPTED = "accepted";
constexpr std::string_view DECLINED = "declined";

Preferences& Store() {
    return Runtime::Current().preferences;
}

}  // namespace

std::optional<bool> LocalConsent::StoredAnswer() {
    const std::string answer = Store().GetString(PREF_KEY);
    // Any text other than the two words counts as no answer, so the player is asked again.
    if (answer != ACCEPTED && answer != DECLINED) return {};
    return answer == ACCEPTED;
}

ConsentStatus LocalConsent::Status() const {
    if (StoredAnswer()) return ConsentStatus::Obtained;
    return updated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

// Everyone is asked, wherever they are.
void LocalConsent::Update(const ConsentRequest&, ConsentCallback onComplete) {
    updated = true;
    onComplete({});
}

void LocalConsent::ShowFormIfRequired(ConsentCallback onDismissed) {
    if (StoredAnswer()) return onDismissed({});
    ShowPrivacyOptions(std::move(onDismissed));
}

void LocalConsent::ShowPrivacyOptions(ConsentCallback onDismissed) {
    waiting.push_back(std::move(onDismissed));
    if (waiting.size() > 1) return;

    Runtime& runtime = Runtime::Current();
    const auto sinceLaunch = static_cast<float>(runtime.clock.Time(TimeBase::Unscaled));
    // With 5 quiet seconds and 2 gone since launch, the form waits 3 more. With 8 gone the
    // difference is -3, which is raised to 0.
    runtime.tweens.DelayedCall(self, std::max(0.0f, quietSeconds - sinceLaunch), [this] { OpenForm(); });
}

void LocalConsent::Reset() {
    updated = false;
    Store().DeleteKey(PREF_KEY);
    Store().Save();
}

void LocalConsent::OpenForm() {
    PutUpCard([this](SceneObject& object) {
        auto& form = object.Add<ConsentForm>();
        form.OnAnswered.AddListener(self, [this](bool accepted) { OnAnswered(accepted); });
        looks.consentForm(object, form);
    });
}

void LocalConsent::OnAnswered(bool accepted) {
    Store().SetString(PREF_KEY, accepted ? ACCEPTED : DECLINED);
    Store().Save();
    // Empties the queue before the calls, so a callback that asks for the form again gets a new
    // one instead of growing the list that is being walked.
    for (const ConsentCallback& callback : std::exchange(waiting, {})) callback({});
}

}  // namespace Services::Local
