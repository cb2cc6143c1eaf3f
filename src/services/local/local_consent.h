// Consent without a network: one question, asked once and kept in the preferences. The placeholder ads know
// nothing about the player, so either answer allows them.
#pragma once

#include <string_view>
#include <vector>

#include "services/local/cards.h"
#include "services/providers/consent_provider.h"

namespace Services::Local {

class LocalConsent final : public ConsentProvider {
public:
    static constexpr std::string_view PREF_KEY = "consent_answer";

    // The form holds back for the first `quietSeconds` of a run, so that it doesn't cut into an intro.
    LocalConsent(CardLooks looks, float quietSeconds) : looks(std::move(looks)), quietSeconds(quietSeconds) {}

    // Empty until the player has answered.
    static std::optional<bool> StoredAnswer();

    ConsentStatus Status() const override;
    bool CanRequestAds() const override { return StoredAnswer().has_value(); }

    void Update(const ConsentRequest& request, ConsentCallback onComplete) override;
    void ShowFormIfRequired(ConsentCallback onDismissed) override;
    void ShowPrivacyOptions(ConsentCallback onDismissed) override;
    void Reset() override;

private:
    void OpenForm();
    void OnAnswered(bool accepted);

    CardLooks looks;
    float quietSeconds;
    bool updated = false;
    std::vector<ConsentCallback> waiting;  // There is one form, however many have asked for it.
    Platform::Owner self;
};

}  // namespace Services::Local
