/*
 * Runs the cards from going up to bowing out. Every way to dismiss one goes through Leave, whose
 * first call alone returns true, so OnFinished or OnAnswered is raised at most once per card.
 */
#include "services/local/cards.h"

#include "platform/scene/runtime.h"

namespace Services::Local {

using namespace Platform;

bool ModalCard::Leave() {
    if (std::exchange(leaving, true)) return false;
    OnLeaving.Raise();
    DelayedCall(LEAVE_SECONDS, [this] { Object().Destroy(); });
    return true;
}

void FullScreenCard::Start() {
    if (isRewarded) StartRoutine(CountDownCoroutine());
}

Routine FullScreenCard::CountDownCoroutine() {
    for (int left = REWARD_SECONDS; left > 0; --left) {
        OnSecondsLeft.Raise(left);
        co_await Seconds(1, TimeBase::Unscaled);
    }
    Finish(true);
}

void FullScreenCard::Finish(bool watched) {
    // A card closed just before its countdown ends can get here again within LEAVE_SECONDS; Leave
    // then returns false and the second result is dropped.
    if (Leave()) OnFinished.Raise(watched);
}

void ConsentForm::Answer(bool accepted) {
    if (Leave()) OnAnswered.Raise(accepted);
}

SceneObject& PutUpCard(const Template& dress) {
    SceneObject& card = Runtime::Current().scene.Root().Instantiate(dress);
    card.KeepAcrossLoads();
    return card;
}

}  // namespace Services::Local
