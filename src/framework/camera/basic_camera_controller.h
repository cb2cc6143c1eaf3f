// A free-flying camera for looking round a scene: WASD, Q and E move, shift hurries, the wheel sets the
// speed, the left button turns, Escape quits.
#pragma once

#include "platform/motion/curve.h"
#include "platform/scene/scene_object.h"

namespace TolkCamera {

class BasicCameraController : public Platform::Component {
public:
    struct CameraState {
        float yaw = 0, pitch = 0, roll = 0;
        float x = 0, y = 0, z = 0;

        void SetFromTransform(const Platform::SceneObject& t);
        // Along the camera's own axes.
        void Translate(glm::vec3 translation);
        void LerpTowards(const CameraState& target, float positionLerpPct, float rotationLerpPct);
        void UpdateTransform(Platform::SceneObject& t) const;
    };

    float boost = 3.5f;  // The speed is 2 to this power.
    // The seconds in which the camera covers 99% of the way to where it is sent.
    float positionLerpTime = 0.2f;
    float rotationLerpTime = 0.01f;
    Platform::Curve mouseSensitivityCurve{{{0, 0.5f, 0, 5}, {1, 2.5f, 0, 0}}};
    bool invertY = false;

    glm::vec3 GetInputTranslationDirection() const;

private:
    void OnEnable() override;
    void Update() override;
    void Turn();

    CameraState m_TargetCameraState;
    CameraState m_InterpolatingCameraState;
};

}  // namespace TolkCamera
