/*
 * Keeps developer aids out of release builds and switches a statistics display on and off.
 */
#include "framework/debug/debug_components.h"

#include "platform/scene/runtime.h"

namespace TolkCommon::Components::Debugs {

void DebugBuildUseOnly::Awake() {
    if (debugBuildUseOnly && !runtime.application.isDebugBuild) Object().Destroy();
}

void DebugStats::ShowHideDebugStats() {
    if (CurrentDebugStats) {
        // The handle is emptied as the object goes, so the next call creates a new display.
        std::exchange(CurrentDebugStats, nullptr)->Destroy();
    } else if (PrefabDebugStats) {
        CurrentDebugStats = &runtime.scene.Root().Instantiate(PrefabDebugStats);
    }
}

}  // namespace TolkCommon::Components::Debugs
