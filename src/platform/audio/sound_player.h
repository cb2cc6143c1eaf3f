// Plays clips for its object. Sounds overlap, run on unscaled time and ring out after the object has gone.
#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace Platform {

class SoundPlayer : public Component {
public:
    AudioClipRef clip;
    float volume = 1;

    // An absent clip plays nothing.
    void PlayOneShot(const AudioClipRef& sound, float volumeScale = 1);
    void Play() { PlayOneShot(clip); }
    // Replaces a delayed play that is still waiting.
    void PlayDelayed(float seconds);

    bool IsPlaying() const;

private:
    TweenHandle delayed;
    double silentFrom = 0;
};

}  // namespace Platform
