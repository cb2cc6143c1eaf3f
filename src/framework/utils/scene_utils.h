// Switches scenes in the background, one switch at a time for the whole app.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace TolkUI::Utils {

struct SceneUtils {
    // True from an accepted request until its scene may show. Requests made meanwhile are dropped, so
    // `context`, which hosts the routine, must live until the switch.
    static bool& isLoading();

    static void LoadSceneAsync(const Platform::Component& context, std::string sceneName, float delaySeconds,
                               Platform::Action onSceneLoadedAndBeforeShowEvent = {});

    // Holds the scene back until it is loaded and `minDelaySecs` of scaled time have passed.
    static Platform::Routine LoadSceneAsyncCoroutine(std::string sceneName, float minDelaySecs = 0,
                                                     Platform::Action onSceneLoadedAndBeforeShowEvent = {});
};

}  // namespace TolkUI::Utils
