#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "base/maths.h"
#include "platform/motion/animator.h"

namespace App::Data {

// Shows a menu panel that is hidden, and hides one that is shown.
inline constexpr Platform::TriggerId Fade = "Fade";

struct UIConstants {
    static constexpr Base::Color GALLERY_ITEM_INACTIVE{0.45f, 0.45f, 0.45f, 1};
    static constexpr glm::u8vec4 COLOR_TEXT_HELP_MOVE_COUNT_NORMAL{211, 211, 211, 255};
    static constexpr glm::u8vec4 COLOR_TEXT_HELP_MOVE_COUNT_NOTICE{224, 86, 86, 255};
};

}  // namespace App::Data
