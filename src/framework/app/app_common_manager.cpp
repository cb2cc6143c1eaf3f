/*
 * Creates the app-wide component on first use and forwards sound changes to it. The shared manager
 * holds both the created flag and the handle, and each access through Instance passes through
 * CreateInstance first.
 */
#include "framework/app/app_common_manager.h"

#include "base/log_utils.h"
#include "framework/utils/player_prefs_utils.h"
#include "framework/utils/resource_utils.h"
#include "platform/scene/runtime.h"

namespace TolkCommon::Managers {

using namespace Utils;
using Platform::Runtime;

AppCommonManager& AppCommonManager::Instance() {
    CreateInstance();
    return Runtime::Current().Shared<AppCommonManager>();
}

void AppCommonManager::CreateInstance() {
    auto& instance = Runtime::Current().Shared<AppCommonManager>();
    // The flag is set before the object is built, so a call made during creation returns here
    // instead of building a second one. A failed creation is not tried again.
    if (std::exchange(instance.created, true)) return;

    LogUtils::Log(LOG_TAG, "CreateInstance");
    if (Platform::SceneObject* object = ResourceUtils::CreateObjectFromPrefab(PREFAB_NAME)) {
        instance.appCommonBehavior = object->Find<AppCommonBehavior>();
        object->KeepAcrossLoads();
    }
}

void AppCommonManager::SetSoundState(bool enabled) {
    // The running state changes first; the stored value is what LoadAudioState reads at the next
    // launch.
    Behavior().SetSoundEnabled(enabled);
    LogUtils::Log(LOG_TAG, fmt::format("Set SoundEnabled: {}", Base::BoolText(enabled)));
    PlayerPrefsUtils::SaveBool(Data::CommonPrefKeys::SoundEnabled, enabled);
}

}  // namespace TolkCommon::Managers
