// The static face of the app-wide component, which the first use of any operation creates from the template
// "AppCommonBehavior". Without that template the operations throw.
#pragma once

#include <string_view>

#include "framework/app/app_common_behavior.h"

namespace TolkCommon::Managers {

class AppCommonManager {
public:
    static constexpr std::string_view LOG_TAG = "AppCommonManager";
    static constexpr std::string_view PREFAB_NAME = "AppCommonBehavior";

    static AppCommonManager& Instance();
    static void CreateInstance();

    static int AppLaunchCount() { return Behavior().AppLaunchCount(); }
    // True for the whole first run.
    static bool FirstTimeAppLaunch() { return Behavior().FirstTimeAppLaunch(); }
    static bool FreshStart() { return Behavior().FreshStart(); }
    static void FreshStartOff() { Behavior().SetFreshStart(false); }

    static bool SoundEnabled() { return Behavior().SoundEnabled(); }
    // Takes effect at once, and is stored.
    static void SetSoundState(bool enabled);

    static void PlaySound(const Platform::AudioClipRef& audioClip, float volumeScale) {
        Behavior().PlaySound(audioClip, volumeScale);
    }
    static void PlaySoundDelayed(const Platform::AudioClipRef& audioClip, float delay) {
        Behavior().PlaySoundDelayed(audioClip, delay);
    }
    static void PlaySoundSingleComplete(const Platform::AudioClipRef& audioClip, float volumeScale) {
        Behavior().PlaySoundSingleComplete(audioClip, volumeScale);
    }

    // The routine goes on across scene loads.
    static Platform::RoutineHandle RunCoroutine(Platform::Routine routine) {
        return Behavior().StartRoutine(std::move(routine));
    }

private:
    static AppCommonBehavior& Behavior() { return *Instance().appCommonBehavior; }

    bool created = false;
    Platform::Handle<AppCommonBehavior> appCommonBehavior;
};

}  // namespace TolkCommon::Managers

namespace TolkCommon::Components::Invokers {

// Lets a control's event reach the facade.
class AppManagerInvoker : public Platform::Component {
public:
    void SetSoundState(bool soundEnabled) { Managers::AppCommonManager::SetSoundState(soundEnabled); }
};

}  // namespace TolkCommon::Components::Invokers
