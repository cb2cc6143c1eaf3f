// Things that only developers should see.
#pragma once

#include "platform/scene/scene_object.h"

namespace TolkCommon::Components::Debugs {

// Removes its object from release builds.
class DebugBuildUseOnly : public Platform::Component {
public:
    bool debugBuildUseOnly = true;

private:
    void Awake() override;
};

class DebugStats : public Platform::Component {
public:
    Platform::Template PrefabDebugStats;
    Platform::Handle<Platform::SceneObject> CurrentDebugStats;

    void ShowHideDebugStats();
};

}  // namespace TolkCommon::Components::Debugs
