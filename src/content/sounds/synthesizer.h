// A few physical models mixed into one clip. Times are seconds, pitches hertz, levels relative to each other.
#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "platform/audio/audio.h"

namespace Content {

class Synthesizer {
public:
    explicit Synthesizer(float seconds);

    // A block of wood, struck: a tick of noise and a few inharmonic modes that die fast.
    Synthesizer& Knock(float at, float pitch, float ring, float level);
    // A silk string, plucked: harmonics of which the higher die sooner.
    Synthesizer& Pluck(float at, float pitch, float ring, float level);
    // Wood dragged over wood: grainy noise in a band around `pitch`, swelling and fading.
    Synthesizer& Scrape(float at, float seconds, float pitch, float level);

    // Adds a little of a room, scales the loudest sample to `peak` and fades the end to silence.
    Platform::AudioClipRef Finish(std::string name, float peak);

private:
    // A sine that falls to 1/e of its level in `ring` seconds.
    void AddMode(float at, float pitch, float ring, float level);
    // Noise through a resonator, shaped by `envelope` from 0 to 1 of its length.
    void AddNoise(float at, float seconds, float pitch, float bandwidth, float level,
                  float (*envelope)(float));
    void AddRoom();

    std::vector<float> samples;
    Base::Random random{1};
};

}  // namespace Content
