// Two camera actions for a scene's controls to bind.
#pragma once

#include "camera/orbit_camera.h"
#include "platform/scene/scene_object.h"

namespace App::Components {

class CameraManager : public Platform::Component {
public:
    // The yaw behind each of four seats.
    static constexpr int RED_ROTATE_AMOUNT = 0;
    static constexpr int BLUE_ROTATE_AMOUNT = -90;
    static constexpr int YELLOW_ROTATE_AMOUNT = 180;
    static constexpr int GREEN_ROTATE_AMOUNT = 90;

    // A slow spin that lasts.
    void AutoRotateAround() const {
        cameraOrbit->AutoRotationSpeed = 2;
        cameraOrbit->AutoRotate = true;
    }

    // A distant overview through a long lens.
    void ResetCameraSettings() const {
        Object().SetWorldPosition({-30, 33.5f, -14.5f});
        Object().SetWorldRotation(Base::FromEuler({45, 64, 0}));
        mainCamera->fieldOfView = 11;
        mainCamera->nearClip = 0.1f;
        mainCamera->farClip = 60;
    }

    Platform::Handle<Platform::Camera> mainCamera;
    Platform::Handle<Orbit::OrbitCamera> cameraOrbit;
};

}  // namespace App::Components
