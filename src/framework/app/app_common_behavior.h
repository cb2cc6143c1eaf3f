// The one component that lasts for the whole run. Waking, it counts the launch, reads the sound switches and
// sets the frame rate. Code reaches it through AppCommonManager.
#pragma once

#include <string_view>

#include "framework/app/app_common_data.h"
#include "platform/audio/sound_player.h"

namespace TolkCommon::Managers {

class AppCommonBehavior : public Platform::Component {
public:
    static constexpr std::string_view LOG_TAG = "AppCommonBehavior";

    AppCommonBehavior();

    AppCommonData& appCommonData;
    Platform::Handle<Platform::SoundPlayer> soundPlayer;
    Platform::Event<> OnAwake;
    Platform::Event<> OnStart;

    int AppLaunchCount() const { return appCommonData.appLaunchCount; }
    bool FirstTimeAppLaunch() const { return AppLaunchCount() == 1; }
    bool FreshStart() const { return appCommonData.freshStart; }
    void SetFreshStart(bool fresh) { appCommonData.freshStart = fresh; }

    // Both switches set the one global audio pause; the last one set wins.
    bool SoundEnabled() const { return appCommonData.soundEnabled; }
    void SetSoundEnabled(bool enable);
    bool MusicEnabled() const { return appCommonData.musicEnabled; }
    void SetMusicEnabled(bool enable);

    void PlaySound(const Platform::AudioClipRef& audioClip, float volumeScale);
    void PlaySoundDelayed(const Platform::AudioClipRef& audioClip, float delay);
    // Plays only into silence.
    void PlaySoundSingleComplete(const Platform::AudioClipRef& audioClip, float volumeScale);

private:
    void Awake() override;
    void Start() override;

    void CountLaunch();
    void LoadAudioState();
    void ApplyTargetFramerate();
    bool CanPlay() const { return SoundEnabled() && soundPlayer; }
};

}  // namespace TolkCommon::Managers
