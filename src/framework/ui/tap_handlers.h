// Turn the pointer events of their own rectangle into one event. Their timers run on scaled time.
#pragma once

#include "platform/ui/controls.h"

namespace TolkCommon::Components::Touch {

class TapHandler : public Platform::PointerHandler {
public:
    Platform::Event<> OnTapTriggered;

protected:
    void Trigger(std::string_view logTag) const;
};

class SingleTapHandler : public TapHandler {
public:
    void OnPointerClick() override { Trigger("SingleTapHandler"); }
};

// Fires once a press has lasted long enough, while it still goes on.
class LongTapHandler : public TapHandler {
public:
    float TriggerDurationSecs = 2;

    void OnPointerDown() override { Reset(true); }
    void OnPointerUp() override { Reset(false); }

private:
    void Update() override;
    void Reset(bool timing);

    bool update = false;
    float timeElapsed = 0;
};

// Fires after enough taps with no long break between any two.
class MultipleTapHandler : public TapHandler {
public:
    int TriggerCount = 3;
    float BreakTapCountDurationSecs = 1.5f;

    void OnPointerClick() override;

private:
    void Update() override;
    void SetTapCount(int count);

    int tapCount = 0;
    bool update = false;
    float timeElapsed = 0;
};

}  // namespace TolkCommon::Components::Touch
