#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace TolkCommon::Utils {

struct ResourceUtils {
    static constexpr std::string_view PREFAB_FOLDER = "Prefabs/";

    // A new top-level object at the origin, from the template of that name; null and an error line when
    // there is none.
    static Platform::SceneObject* CreateObjectFromPrefab(std::string_view prefabName);
};

}  // namespace TolkCommon::Utils
