#pragma once

#include "platform/render/capture.h"
#include "platform/render/draw_list_3d.h"

namespace Platform::Gles {

class RecipeCache;

// How far past its mesh an outline may reach, as a fraction of the picture's shorter side.
inline constexpr float OUTLINE_REACH = 0.013f;

// Everything that a picture of the scene depends on.
struct Shot {
    DrawList3D list;
    Viewpoint viewpoint;
    glm::ivec2 size;

    glm::mat4 ViewProjection() const { return viewpoint.projection * viewpoint.view; }
    Base::Rect Whole() const { return {{0, 0}, size}; }
    // With room on every side for an outline.
    Base::Rect Padded(const Base::Rect& area) const;
};

// A rectangle of whole pixels outside which the pictures of the two shots are the same; it may be empty.
Base::Rect ChangedArea(const Shot& before, const Shot& now, const RecipeCache& cache);

}  // namespace Platform::Gles
