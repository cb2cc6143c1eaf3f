// Events with one argument, by name.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace TolkCommon::Events {

using BoolEvent = Platform::Event<bool>;
using IntEvent = Platform::Event<int>;
using FloatEvent = Platform::Event<float>;
using StringEvent = Platform::Event<const std::string&>;
using Vector3Event = Platform::Event<glm::vec3>;
using SceneObjectEvent = Platform::Event<Platform::SceneObject&>;

}  // namespace TolkCommon::Events

namespace TolkUI::Utils {

using TolkCommon::Events::BoolEvent;

}  // namespace TolkUI::Utils
