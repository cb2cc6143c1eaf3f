#pragma once

#include "platform/scene/scene_object.h"

namespace Content {

// How the characters on the pieces are turned.
enum class Facing {
    Viewer,  // All of them upright on the screen.
    Owner,   // Each side's towards its own seat, as on a real table.
};

// Dresses an object at the origin as the playable board, with the template of its pieces.
void DressGameBoard(Platform::SceneObject& object, Facing facing);

}  // namespace Content
