// Where the game's camera stands, and how it travels.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/motion/curve.h"

namespace App::Data {

// One for the run: runtime.Shared<CameraData>().
struct CameraData {
    static constexpr int RED_VIEW = 0;
    static constexpr int BLACK_VIEW = 2;

    // Yaw, pitch and distance, in the order in which the view button steps through them.
    std::vector<glm::vec3> originalCamViews;
    float MaxDistance = 2.2f;  // The camera draws back to here when a game ends.
    // Progress against seconds, for a change of view and for a zoom.
    Platform::Curve cameraMoveCurve;
    Platform::Curve cameraEndGameZoom;
};

}  // namespace App::Data
