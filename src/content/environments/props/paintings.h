// Ink on paper, mounted on silk. Each hangs as a Panel does: facing -z, then turned about the table by `yaw`.
#pragma once

#include <string_view>

#include "content/modelling/sheet.h"

namespace Content {

Sheet LandscapePainting(glm::vec3 centre, glm::vec2 size, float yaw);

// One column of characters, read downwards; the scroll is as long as they need.
Sheet CalligraphyScroll(std::u32string_view text, glm::vec3 centre, float yaw);

}  // namespace Content
