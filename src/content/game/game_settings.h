// The settings assets of the game scene: their tunable values from assets/data, and their meshes and clips.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/motion/curve.h"

namespace Platform {
class Runtime;
}

namespace Content {

// The game camera's lens, limits and controls; its views are in CameraData. Pairs of limits are (lowest,
// highest). One for the run: runtime.Shared<CameraRig>().
struct CameraRig {
    // The camera aims this far under the board's centre. Perspective makes the near half of the table the
    // larger, and aiming low centres the whole on the screen from every side.
    float targetDepth = 0;
    // Against the pitch: a low camera raises its aim again, to take in the horizon.
    Platform::Curve aimLift;
    float fieldOfView = 0;
    float minAspect = 0;                // In landscape, where the buttons stand beside the board.
    Platform::Curve portraitMinAspect;  // Against the pitch.

    glm::vec2 pitchLimits{0};
    glm::vec2 distanceLimits{0};
    float followRate = 0;  // How briskly the camera follows a gesture.
    // Degrees of yaw for a mouse drag across the whole width of the screen, and of pitch for one across its
    // whole height.
    glm::vec2 mouseTurnAcrossScreen{0};
    float wheelDistancePerNotch = 0;
    // A finger turns the camera by a step in each frame that it moves, however far: a sweep across the
    // screen in half a second turns it about half way round.
    glm::vec2 touchDegreesPerFrame{0};
    float touchMinPixelsPerFrame = 0;
    float pinchDistancePerPixel = 0;

    float shakeSeconds = 0;
    glm::vec3 shakeStrength{0};
    int shakeVibrato = 0;
};

// Fills in CameraRig, CameraData, GameState, GameSounds and PieceResource. Throws AssetError for values
// that make no sense, such as limits that would let the camera into the scenery.
void RegisterGameSettings(Platform::Runtime& runtime);

}  // namespace Content
