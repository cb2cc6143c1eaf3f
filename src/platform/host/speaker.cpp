#include "platform/host/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "base/log.h"
#include "base/maths.h"

namespace Platform {
namespace {

constexpr int BUFFER_SAMPLES = 1024;  // 23 ms: prompt, yet safe while a software rasteriser fills every core.
constexpr int ALL_VOICES = -1;

}  // namespace

Speaker::Speaker(Audio& audio) {
    // With no sound card only a sound server can help, and ALSA would fill the terminal with complaints.
    if (std::error_code error; !std::filesystem::exists("/dev/snd", error)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    }
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open = started &&
           Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (!open) {
        Base::LogInfo("Playing without sound: {}", SDL_GetError());
        return;
    }

    Mix_AllocateChannels(VOICE_COUNT);
    audio.OnPlay.AddListener(*this, &Speaker::Play);
    // The clips are short, and the tail of one would make no sense when the pause ends.
    audio.OnPauseChanged.AddListener(*this, [](bool paused) {
        if (paused) Mix_HaltChannel(ALL_VOICES);
    });
}

Speaker::~Speaker() {
    voices = {};
    if (open) Mix_CloseAudio();
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(const AudioClipRef& clip, float volume) {
    const int channel = Mix_GroupAvailable(ALL_VOICES);
    if (channel < 0 || clip->samples.empty()) return;

    // The mixer only reads the samples, whatever its signature says.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(clip->samples.data()));
    const auto byteCount = static_cast<Uint32>(clip->samples.size() * sizeof(float));
    Voice& voice = voices.at(channel) = {clip, {Mix_QuickLoad_RAW(bytes, byteCount), Mix_FreeChunk}};
    Mix_Volume(channel, Base::RoundToEven(Base::Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, voice.chunk.get(), 0);
}

}  // namespace Platform
