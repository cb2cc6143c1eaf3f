/*
 * Looks up a template by folder and name and builds a scene object under the root from it.
 */
#include "framework/utils/resource_utils.h"

#include "base/log.h"
#include "platform/scene/runtime.h"

namespace TolkCommon::Utils {

using namespace Platform;

SceneObject* ResourceUtils::CreateObjectFromPrefab(std::string_view prefabName) {
    Runtime& runtime = Runtime::Current();
    const auto* prefab = runtime.resources.Find<Template>(fmt::format("{}{}", PREFAB_FOLDER, prefabName));
    if (!prefab) {
        Base::LogError("Error: {0} prefab not found!", prefabName);
        return nullptr;
    }
    return &runtime.scene.Root().Instantiate([&](SceneObject& object) {
        object.name = prefabName;
        (*prefab)(object);
        // Runs after the template, so everything in local except the scale goes back to its
        // default, whatever the template set.
        object.local = {.scale = object.local.scale};
    });
}

}  // namespace TolkCommon::Utils
