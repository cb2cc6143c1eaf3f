/*
 * Plays clips through the shared audio and keeps the time at which the last will have ended.
 */
#include "platform/audio/sound_player.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace Platform {

void SoundPlayer::PlayOneShot(const AudioClipRef& sound, float volumeScale) {
    if (!runtime.audio.Play(sound, volume * volumeScale)) return;
    // A shorter sound must not cut this back: 5 seconds from 10 give 15, and 1 second from 12
    // leaves 15.
    silentFrom = std::max(silentFrom, runtime.clock.Time(TimeBase::Unscaled) + sound->Seconds());
}

void SoundPlayer::PlayDelayed(float seconds) {
    delayed.Kill();
    delayed = DelayedCall(seconds, [this] { Play(); });
}

bool SoundPlayer::IsPlaying() const {
    return delayed.IsRunning() || runtime.clock.Time(TimeBase::Unscaled) < silentFrom;
}

}  // namespace Platform
