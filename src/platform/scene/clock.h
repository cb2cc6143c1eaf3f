// The two clocks of a run. Scaled time is the game's and stands still while the time scale is 0; unscaled
// time always runs. Both move only when the runtime steps.
#pragma once

#include <cstdint>

namespace Platform {

enum class TimeBase { Scaled, Unscaled };

class Clock {
public:
    // Sums of frame times are inexact, so a deadline this close counts as reached.
    static constexpr double TOLERANCE = 1e-5;

    float timeScale = 1;  // Takes effect from the next frame.

    void Advance(float seconds) {
        constexpr float SMOOTHING = 0.2f;
        unscaledDelta = seconds;
        delta = seconds * timeScale;
        smoothDelta = frame == 0 ? delta : smoothDelta + (delta - smoothDelta) * SMOOTHING;
        unscaledTime += unscaledDelta;
        time += delta;
        ++frame;
    }

    double Time(TimeBase base = TimeBase::Scaled) const {
        return base == TimeBase::Scaled ? time : unscaledTime;
    }
    float DeltaTime(TimeBase base = TimeBase::Scaled) const {
        return base == TimeBase::Scaled ? delta : unscaledDelta;
    }
    float SmoothDeltaTime() const { return smoothDelta; }
    std::uint64_t Frame() const { return frame; }

private:
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    std::uint64_t frame = 0;
};

}  // namespace Platform
