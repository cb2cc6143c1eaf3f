/*
 * Mixes decaying sines and filtered noise into one buffer of samples and hands it over as a clip.
 * Knock, Pluck and Scrape add to what is already there through AddMode and AddNoise, so strokes
 * may overlap, and what runs past the end of the buffer is cut off. Finish comes last and only
 * once, because it treats the mix as a whole and then moves the samples out.
 */
#include "content/sounds/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace Content {
namespace {

constexpr float RATE = Platform::AudioClip::SAMPLE_RATE;
constexpr float PI = std::numbers::pi_v<float>;

std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(seconds * RATE);
}

// What one sample does to a ringing mode: it turns the phase and takes a little of the level.
std::complex<float> Pole(float pitch, float ring) {
    return std::polar(std::exp(-1 / (ring * RATE)), 2 * PI * pitch / RATE);
}

}  // namespace

Synthesizer::Synthesizer(float seconds) : samples(SampleAt(seconds)) {}

Synthesizer& Synthesizer::Knock(float at, float pitch, float ring, float level) {
    // The modes of a thick free disc, as multiples of the lowest.
    constexpr std::array OVERTONES{1.0f, 1.59f, 2.31f, 3.17f, 4.42f};
    for (const float overtone : OVERTONES)
        AddMode(at, pitch * overtone, ring / std::sqrt(overtone), level / overtone);
    AddNoise(at, 0.008f, pitch * 2.5f, pitch * 2, level * 1.5f, [](float t) { return (1 - t) * (1 - t); });
    return *this;
}

Synthesizer& Synthesizer::Pluck(float at, float pitch, float ring, float level) {
    constexpr int HARMONICS = 9;
    constexpr float PLUCKED_AT = 0.14f;  // Of the string's length: near the bridge, for a bright tone.
    constexpr float STIFFNESS = 2e-4f;   // Sharpens the upper harmonics.
    for (int harmonic = 1; harmonic <= HARMONICS; ++harmonic) {
        const auto n = static_cast<float>(harmonic);
        // A harmonic with a node where the string is plucked stays silent: for the seventh, 7 *
        // 0.14 is almost 1 and the sine only 0.06.
        const float strength = std::sin(PI * n * PLUCKED_AT) / std::pow(n, 1.6f);
        AddMode(at, pitch * n * (1 + STIFFNESS * n * n), ring / std::pow(n, 0.8f), level * strength);
    }
    return Knock(at, 310, 0.012f, level * 0.08f);  // The soundboard.
}

Synthesizer& Synthesizer::Scrape(float at, float seconds, float pitch, float level) {
    // Loudest a quarter of the way in, where the square root is one half, and zero at both ends,
    // so that the scrape neither starts nor stops with a click.
    const auto swell = [](float t) { return std::sin(PI * std::sqrt(t)) * (0.8f + 0.2f * std::sin(90 * t)); };
    AddNoise(at, seconds, pitch, pitch * 0.5f, level, swell);
    AddNoise(at, seconds, pitch * 0.3f, pitch * 0.1f, level * 0.7f, swell);
    return *this;
}

void Synthesizer::AddMode(float at, float pitch, float ring, float level) {
    // After nine rings a mode is down to e^-9, about 0.0001 of its level.
    constexpr float RINGS_TO_SILENCE = 9;
    const std::complex<float> pole = Pole(pitch, ring);
    const std::size_t end = std::min(samples.size(), SampleAt(at + ring * RINGS_TO_SILENCE));
    // Starting on the real axis makes the first imaginary part 0, so the sine sets in without a
    // click.
    std::complex<float> mode = level;
    for (std::size_t i = SampleAt(at); i < end; ++i, mode *= pole) samples[i] += mode.imag();
}

void Synthesizer::AddNoise(float at, float seconds, float pitch, float bandwidth, float level,
                           float (*envelope)(float)) {
    // The narrower the band, the longer the resonator rings: 100 hertz takes about 0.003 seconds.
    const std::complex<float> pole = Pole(pitch, 1 / (PI * bandwidth));
    const float gain = level * std::sqrt(1 - std::norm(pole));  // As loud in a narrow band as in a wide one.
    const std::size_t first = SampleAt(at), length = SampleAt(seconds);
    std::complex<float> resonator = 0;
    for (std::size_t i = 0; i < length && first + i < samples.size(); ++i) {
        samples[first + i] += resonator.imag() * envelope(static_cast<float>(i) / static_cast<float>(length));
        resonator = resonator * pole + gain * random.Range(-1.0f, 1.0f);
    }
}

void Synthesizer::AddRoom() {
    // Faint, dull echoes at delays that share no rhythm.
    constexpr std::array DELAYS{0.0173f, 0.0269f, 0.0397f};
    constexpr float ECHO = 0.11f, BRIGHTNESS = 0.3f;
    for (const float delay : DELAYS) {
        float dulled = 0;
        for (std::size_t lag = SampleAt(delay), i = lag; i < samples.size(); ++i) {
            dulled += (samples[i - lag] - dulled) * BRIGHTNESS;
            // Writing in place lets later samples pick up this echo as well, so each repeat is
            // about a tenth of the one before. The loop must run forwards for that.
            samples[i] += dulled * ECHO;
        }
    }
}

Platform::AudioClipRef Synthesizer::Finish(std::string name, float peak) {
    AddRoom();
    const auto [low, high] = std::ranges::minmax(samples);
    // Measured after the room is added, so that the echoes cannot exceed the peak. At least one
    // sample must differ from zero.
    const float gain = peak / std::max(-low, high);
    const float fadeLength = static_cast<float>(samples.size()) / 4;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // With 1000 samples the fade's factor is 1 up to sample 749 and reaches 0 at the last.
        samples[i] *= gain * std::min(1.0f, static_cast<float>(samples.size() - 1 - i) / fadeLength);
    }
    return std::make_shared<Platform::AudioClip>(Platform::AudioClip{std::move(name), std::move(samples)});
}

}  // namespace Content
