#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace Platform {

// Plays what a run's Audio asks for. Without a sound device it stays silent.
class Speaker : public Owner {
public:
    explicit Speaker(Audio& audio);
    ~Speaker();

private:
    static constexpr int VOICE_COUNT = 16;

    // The mixer reads the clip's own samples, so the voice keeps the clip alive.
    struct Voice {
        AudioClipRef clip;
        std::shared_ptr<Mix_Chunk> chunk;
    };

    void Play(const AudioClipRef& clip, float volume);

    bool started = false;
    bool open = false;
    std::array<Voice, VOICE_COUNT> voices;
};

}  // namespace Platform
