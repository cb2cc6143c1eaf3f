/*
 * Plays a clip through SDL's disk driver, which writes the sound to a file, and compares the
 * loudest sample there with the clip's level times the volume.
 */
#include "platform/host/speaker.h"

#include <SDL_stdinc.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "base/files.h"
#include "support/temp_folder.h"

namespace Platform {
namespace {

float Loudest(const std::filesystem::path& recording) {
    const std::string bytes = Base::ReadFile(recording);
    // The extra zero sample keeps the list from being empty, which max does not allow, so an empty
    // recording counts as silence.
    std::vector<float> samples(bytes.size() / sizeof(float) + 1);
    std::memcpy(samples.data(), bytes.data(), (samples.size() - 1) * sizeof(float));
    return std::ranges::max(samples);
}

TEST(Speaker, PlaysAClipAtItsVolumeAfterItsOwnerHasLetGo) {
    const Testing::TempFolder folder;
    const std::filesystem::path recording = folder.Path() / "sound.raw";
    // Both must be set before the Speaker opens SDL's audio, which reads them then.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

    Audio audio;
    const Speaker speaker(audio);
    audio.Play(std::make_shared<AudioClip>(AudioClip{"hum", std::vector(AudioClip::SAMPLE_RATE, 0.8f)}),
               0.25f);
    for (int tries = 0; tries < 3000 && Loudest(recording) == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NEAR(Loudest(recording), 0.2f, 0.01f);
}

}  // namespace
}  // namespace Platform
