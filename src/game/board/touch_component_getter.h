// Leads from a collider that was tapped to the object it belongs to.
#pragma once

#include "platform/scene/scene_object.h"

namespace App::Components {

// The tags by which the game finds its board and tells what a tap has hit.
struct GameTags {
    static constexpr std::string_view BOARD = "BoardBehavior3D";
    static constexpr std::string_view BOARD_TOUCH = "BoardTouch";
    static constexpr std::string_view PIECE_TOUCH = "PieceTouch";  // Carries a TouchComponentGetter.
};

class TouchComponentGetter : public Platform::Component {
public:
    Platform::Handle<Platform::SceneObject> targetMainObject;
};

}  // namespace App::Components
