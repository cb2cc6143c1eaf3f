// The eye. It looks along its object's +z and fills the screen.
#pragma once

#include <string_view>

#include "base/maths.h"
#include "platform/scene/component.h"

namespace Platform {

class Camera : public Component {
public:
    static constexpr std::string_view MAIN_TAG = "MainCamera";

    // The camera of the object tagged as the main one, or null.
    static Camera* Main();

    float fieldOfView = 60;  // Degrees from bottom to top.
    bool orthographic = false;
    float orthographicSize = 5;  // Half the height seen.
    // On a screen narrower than this, the view grows taller so as to lose nothing at the sides.
    float minAspect = 0;
    float nearClip = 0.1f;
    float farClip = 200;
    Base::Color background = Base::BLACK;

    float Aspect() const;
    glm::vec3 EyePosition() const;
    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;

    Base::Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    glm::vec2 WorldToScreenPoint(glm::vec3 worldPoint) const;

    // Throws the eye back and forth `vibrato` times, by up to `strength` along the camera's own axes and
    // less each time, on scaled time. The object stays where it is, so shakes add up with each other and
    // with whatever moves the camera, and leave no trace.
    void Shake(float seconds, glm::vec3 strength, int vibrato);

private:
    glm::vec3 shakeOffset{0};
    int shakes = 0;
};

}  // namespace Platform
