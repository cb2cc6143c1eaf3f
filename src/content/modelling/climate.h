// The light and the air of a place. All colours are linear.
#pragma once

#include "base/maths.h"

namespace Content {

// The sky, and whatever lies in it, is drawn at this distance.
inline constexpr float SKY_RADIUS = 90;

struct Lamp {
    glm::vec3 position{0};
    glm::vec3 color{1};   // The light one unit away.
    float radius = 0.1f;  // What stands within it, such as the lantern's own frame, casts no shadow.
};

struct Climate {
    glm::vec3 toSun{0, 1, 0};
    glm::vec3 sun{1};
    float sunSpread = 0.01f;  // The sun's radius in radians: the greater, the softer the shadows.
    glm::vec3 skyLight{0.3f};
    glm::vec3 groundLight{0.1f};

    glm::vec3 zenith{0};
    glm::vec3 horizon{0};
    glm::vec3 sunwardHorizon{0};
    glm::vec3 clouds{0};
    float cloudCover = 0;

    float hazeStart = SKY_RADIUS;
    float hazeDepth = 1;  // This far beyond its start, the haze hides half of a thing.

    // What the eye sees in a direction where nothing stands.
    glm::vec3 Sky(glm::vec3 direction) const;
    // The colour that reaches the table from a point that has `color`, with highlights rolled off below 1.
    glm::vec3 Seen(glm::vec3 color, glm::vec3 position) const;
    glm::vec3 HorizonTowards(glm::vec3 direction) const;
};

// Compass bearings, in degrees. North is +z, ahead of Red, and east is +x.
inline constexpr float NORTH = 0, EAST = 90, SOUTH = 180, WEST = 270;

// The direction of that bearing, so many degrees above the horizon.
glm::vec3 Bearing(float azimuth, float elevation = 0);

}  // namespace Content
