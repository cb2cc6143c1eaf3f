/*
 * Runs the registration steps in a fixed order, settings before scenes; a step that throws keeps
 * the later ones from running.
 */
#include "content/content.h"

#include "content/app_common.h"
#include "content/game/game_scene.h"
#include "content/menu/menu_scene.h"
#include "content/samples/sample_scenes.h"
#include "content/services/service_settings.h"

namespace Content {

void Register(Platform::Runtime& runtime) {
    RegisterAppCommon(runtime);
    RegisterServiceSettings(runtime);
    RegisterMenuScene(runtime);
    RegisterSampleScenes(runtime);
    RegisterGameScenes(runtime);
}

}  // namespace Content
