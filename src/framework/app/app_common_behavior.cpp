/*
 * Brings the stored launch count and sound switches into the shared AppCommonData when the
 * component wakes, then plays sounds according to that state. Awake does its work before raising
 * OnAwake, so listeners find the data loaded. Start settles the audio pause and may add the frame
 * rate display before it raises OnStart. The playing methods drop a request silently when sound is
 * off or there is no player.
 */
#include "framework/app/app_common_behavior.h"

#include <algorithm>
#include <limits>

#include "base/log_utils.h"
#include "framework/utils/player_prefs_utils.h"
#include "framework/utils/resource_utils.h"
#include "platform/scene/runtime.h"

namespace TolkCommon::Managers {

using namespace Data;
using namespace Utils;
using Platform::AudioClipRef;

AppCommonBehavior::AppCommonBehavior() : appCommonData(runtime.Shared<AppCommonData>()) {}

void AppCommonBehavior::Awake() {
    CountLaunch();
    LoadAudioState();
    ApplyTargetFramerate();
    OnAwake.Raise();
}

void AppCommonBehavior::Start() {
    // Loading sets the music switch last, so the pause follows music until here, where the sound
    // switch decides. With sound off and music on, audio is paused again at this point.
    runtime.audio.SetPaused(!SoundEnabled());
    if (appCommonData.ShowFps) ResourceUtils::CreateObjectFromPrefab(CommonConstants::PrefabNameFpsCounter);
    OnStart.Raise();
}

void AppCommonBehavior::CountLaunch() {
    const int earlier = runtime.preferences.GetInt(CommonPrefKeys::AppOpenCount);
    // Limiting the old count before adding 1 avoids signed overflow; at the largest int the count
    // stays there.
    appCommonData.appLaunchCount = std::min(earlier, std::numeric_limits<int>::max() - 1) + 1;
    LogUtils::Log(LOG_TAG,
                  earlier == 0 ? "FirstTimeAppLaunch" : fmt::format("AppLaunchCount: {0}", AppLaunchCount()));
    // Stored at once, so the next launch counts on from this one.
    PlayerPrefsUtils::SaveInt(CommonPrefKeys::AppOpenCount, AppLaunchCount());
    SetFreshStart(true);
}

void AppCommonBehavior::LoadAudioState() {
    // A switch with no stored value counts as on.
    SetSoundEnabled(PlayerPrefsUtils::LoadBool(CommonPrefKeys::SoundEnabled, true));
    SetMusicEnabled(PlayerPrefsUtils::LoadBool(CommonPrefKeys::MusicEnabled, true));
    LogUtils::Log(LOG_TAG, fmt::format("SoundEnabled: {}", Base::BoolText(SoundEnabled())));
}

void AppCommonBehavior::ApplyTargetFramerate() {
    // A reference, so the cases below write straight into the application. NOT_FIXED leaves its
    // rate alone and logs nothing.
    int& rate = runtime.application.targetFrameRate;
    switch (appCommonData.targetFramerate) {
        case TargetFramerateEnum::NOT_FIXED: return;
        case TargetFramerateEnum::FPS_30: rate = 30; break;
        case TargetFramerateEnum::FPS_60: rate = 60; break;
    }
    LogUtils::Log(LOG_TAG, fmt::format("ApplyTargetFramerate: {0} fps", rate));
}

void AppCommonBehavior::SetSoundEnabled(bool enable) {
    appCommonData.soundEnabled = enable;
    runtime.audio.SetPaused(!enable);
}

void AppCommonBehavior::SetMusicEnabled(bool enable) {
    appCommonData.musicEnabled = enable;
    runtime.audio.SetPaused(!enable);
}

void AppCommonBehavior::PlaySound(const AudioClipRef& audioClip, float volumeScale) {
    if (CanPlay()) soundPlayer->PlayOneShot(audioClip, volumeScale);
}

void AppCommonBehavior::PlaySoundDelayed(const AudioClipRef& audioClip, float delay) {
    if (!CanPlay()) return;
    // PlayDelayed takes no clip, so the player's own must be set first. This replaces the clip set
    // by an earlier call.
    soundPlayer->clip = audioClip;
    soundPlayer->PlayDelayed(delay);
}

void AppCommonBehavior::PlaySoundSingleComplete(const AudioClipRef& audioClip, float volumeScale) {
    // A request that arrives while the player is busy is dropped, not queued.
    if (CanPlay() && !soundPlayer->IsPlaying()) soundPlayer->PlayOneShot(audioClip, volumeScale);
}

}  // namespace TolkCommon::Managers
