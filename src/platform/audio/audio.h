// Sound as the game sees it. Nothing here touches a device: the host listens and does the mixing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace Platform {

struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    std::string name;
    std::vector<float> samples;  // Mono, -1 to 1.

    float Seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

class Audio {
public:
    Event<const AudioClipRef&, float> OnPlay;  // The clip and its volume.
    Event<bool> OnPauseChanged;

    // A sound asked for during the pause is dropped, so that they don't all burst out when it ends.
    bool Play(const AudioClipRef& clip, float volume) const {
        if (paused || !clip) return false;
        OnPlay.Raise(clip, volume);
        return true;
    }

    bool IsPaused() const { return paused; }
    void SetPaused(bool pause) {
        if (std::exchange(paused, pause) != pause) OnPauseChanged.Raise(pause);
    }

private:
    bool paused = false;
};

}  // namespace Platform
