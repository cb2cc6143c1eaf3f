/*
 * Loads a scene in the background and releases it on cue. LoadSceneAsync takes the loading flag
 * and starts the routine on the context. The routine waits for load and delay, clears the flag,
 * runs the callback and then lets the scene activate.
 */
#include "framework/utils/scene_utils.h"

#include "platform/scene/runtime.h"

namespace TolkUI::Utils {

using namespace Platform;

bool& SceneUtils::isLoading() {
    struct State {
        bool isLoading = false;
    };
    return Runtime::Current().Shared<State>().isLoading;
}

void SceneUtils::LoadSceneAsync(const Component& context, std::string sceneName, float delaySeconds,
                                Action onSceneLoadedAndBeforeShowEvent) {
    // Sets the flag and tests its old value in one step; a second request ends here and its
    // callback never runs.
    if (std::exchange(isLoading(), true)) return;
    context.StartRoutine(LoadSceneAsyncCoroutine(std::move(sceneName), delaySeconds,
                                                 std::move(onSceneLoadedAndBeforeShowEvent)));
}

Routine SceneUtils::LoadSceneAsyncCoroutine(std::string sceneName, float minDelaySecs,
                                            Action onSceneLoadedAndBeforeShowEvent) {
    Runtime& runtime = Runtime::Current();
    const auto load = runtime.scenes.LoadAsync(sceneName);
    if (!load) {
        isLoading() = false;  // An unknown name must not bar every later switch.
        co_return;
    }

    load->allowSceneActivation = false;
    float timeElapsed = runtime.clock.DeltaTime();
    // With a delay of 1 s, a scene ready after 0.4 s is still held until the sum reaches 1.
    while (load->progress < SceneLoad::READY || timeElapsed < minDelaySecs) {
        co_await NEXT_FRAME;
        timeElapsed += runtime.clock.DeltaTime();
    }

    // Cleared before the callback, so a new switch requested inside it is accepted.
    isLoading() = false;
    if (onSceneLoadedAndBeforeShowEvent) onSceneLoadedAndBeforeShowEvent();
    load->allowSceneActivation = true;
    while (!load->isDone) co_await NEXT_FRAME;
}

}  // namespace TolkUI::Utils
