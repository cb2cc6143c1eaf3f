// Keeps its object on a sphere round a target, looking at it.
//
// Input and other components change the wanted yaw, pitch and radius (`horizontal`, `vertical`, `distance`);
// the applied ones (`x`, `y`, `Distance`) follow them smoothly. With both angles 0 the camera stands on the
// target's -z side; pitch raises it, and yaw carries it towards -x. A view is (yaw, pitch, radius).
#pragma once

#include <memory>
#include <optional>

#include "camera/orbit_camera_base.h"
#include "platform/motion/curve.h"
#include "platform/physics/physics.h"
#include "platform/render/texture.h"

namespace Orbit {

enum class CameraMouseInputType { LeftMouse, RightMouse, LeftAndRight, MouseScroll, MobileTouch, All };
enum class CameraMovementType { Normal, Dynamic, Towars };
enum class CameraAutoRotationType { Dinamicaly, Left, Right };

class OrbitCamera : public OrbitCameraBase {
public:
    // --- The lock. A locked camera neither reads input nor follows the wanted values. It is locked while its
    // switch is on or anyone keeps a hold on it, so holders may overlap in any order.

    using Hold = std::shared_ptr<const void>;

    bool IsLocked() const { return lockSwitch || holds.use_count() > 1; }
    void SetLocked(bool locked) { lockSwitch = locked; }
    [[nodiscard]] Hold HoldStill() const { return holds; }
    // Whether the player's gestures count at this moment; see TakesEveryGesture.
    bool TakesInput() const;

    // --- Views.

    void SetCameraPositionWithView(glm::vec3 view) { SetCameraPositionWithView(view.x, view.y, view.z); }
    void SetCameraPositionWithView(float pHorizontal, float pVertical, float pDistance);
    // Travels to the view by the shorter way round, locked meanwhile, until the time of the curve's second
    // key; at once when it has none. A later animation takes the camera over, and both report in due time.
    void AnimRotateCamera(glm::vec3 view, Platform::Action OnRotateCompleted, Platform::Curve curve);
    // The same to another radius, at the angles that the camera has or is on its way to.
    void AnimZoomCameraByDistance(float toDistance, Platform::Action OnRotateCompleted,
                                  Platform::Curve curve);
    // 0 is from above; 1 to 4 are level, from -z, +x, -x and +z. Any side ends the automatic spin.
    void SetViewPoint(int side);

    // --- The wanted values.

    float Horizontal() const { return horizontal; }
    float Vertical() const { return vertical; }
    void AddHorizontal(float degrees) { lastHorizontal = horizontal += degrees; }
    void AddVertical(float degrees) { vertical += degrees; }
    void SetHorizontal(float h) { horizontal = h; }
    void SetVertical(float v) { vertical = v; }
    void SetDistance(float d) { distance = d; }
    void SetZoom(float value) { distance -= value * ScrollSensitivity / 2; }
    void SetStaticZoom(float value) { distance += value; }

    // Fades out, changes the target and fades in again.
    void SetTarget(Platform::Handle<Platform::SceneObject> newTarget);
    glm::vec3 TargetPosition() const;
    Platform::Camera& CameraComponent() { return GetCamera(); }

    bool isInputKeyRotate() const;
    bool isInputUpKeyRotate() const;

    // --- Authored. Pairs of limits are (lowest, highest); rates are per second.

    Platform::Handle<Platform::SceneObject> Target;
    glm::vec3 TargetOffset{0};  // Along the world's axes.
    Platform::Curve AimLift;    // How far above the target the camera aims, against its pitch.
    float SwitchSpeed = 2;      // The rate of SetTarget's fades.
    bool executeInEditMode = true;

    bool Interact = true;
    bool CanRotate = true;
    bool isForMobile = false;  // Neither the mouse nor the keys orbit.
    // When off, gestures on the interface are ignored, and so are those made under the lock, which would
    // otherwise take effect when it is released.
    bool TakesEveryGesture = true;
    bool RequiredInput = true;  // The mouse orbits only while RotateInputKey is held.
    CameraMouseInputType RotateInputKey = CameraMouseInputType::LeftAndRight;
    bool useKeys = false;
    glm::vec2 SpeedAxis{100};
    float InputMultiplier = 0.02f;
    float InputLerp = 7;
    bool LockCursorOnRotate = true;  // Also allows the fling.
    float OutInputSpeed = 20;        // The fling's scale.

    bool ClampVertical = false;
    glm::vec2 YLimitClamp{-20, 80};
    bool ClampHorizontal = false;
    glm::vec2 XLimitClamp{360};  // How far above and below its start the yaw may go; 360 lifts both limits.

    bool UseCustomDefaultDistance = false;  // Start at Distance rather than where the object stands.
    glm::vec2 DistanceClamp{1.5f, 5};
    float ScrollSensitivity = 5;
    float ZoomSpeed = 7;

    CameraMovementType MovementType = CameraMovementType::Normal;
    float LerpSpeed = 7;  // A rate for Dynamic; degrees and units a frame for Towars.

    bool useStartZoomEffect = false;  // Start at StartFov and, after the delay, ease the field of view in.
    float StartFov = 179;
    float DelayStartFoV = 1.2f;
    float FovLerp = 7;
    bool useZoomOutEffect = false;  // Letting go of the rotate input narrows the view by TouchZoomAmount.
    float TouchZoomAmount = -5;

    bool AutoRotate = true;
    CameraAutoRotationType AutoRotationType = CameraAutoRotationType::Dinamicaly;
    float AutoRotSpeed = 5;       // The part of the spin that dies away, in degrees a second,
    float AutoRotationSpeed = 0;  // and the part that lasts.

    bool DetectCollision = true;
    bool TeleporOnHit = true;  // Jump in front of an obstacle rather than ease there.
    float CollisionRadius = 2;
    Platform::LayerMask DetectCollisionLayers = 0;

    bool FadeOnStart = true;
    float FadeSpeed = 2;
    Base::Color FadeColor = Base::BLACK;
    Platform::TextureRef FadeTexture;  // Plain white when absent.

    // --- Wanted and applied.

    float horizontal = 0;
    float vertical = 0;
    float distance = 0;
    float x = 0;
    float y = 0;
    float Distance = 5;

private:
    void Start() override { SetUp(); }
    void Update() override;
    void OnDisable() override;

    void SetUp();
    void Follow();
    void ZoomControl(bool autoApply);
    bool AvoidObstacles();
    void OrbitControl();
    void ReadOrbitInput();
    void AutoRotation();
    void FOVControl();
    void InputControl();
    void OnStartRotating();
    void OnStopRotating();
    void ShowFade();

    float LimitPitch(float pitch) const;
    glm::vec3 CurrentPosition() const;
    void ApplyPose();
    void PlaceAtOnce();

    Platform::Routine DetectHit();
    Platform::Routine IEDelayFog();
    Platform::Routine TranslateTarget(Platform::Handle<Platform::SceneObject> newTarget);
    Platform::Routine RotateOrbitCameraCoroutine(glm::vec3 targetPos, Platform::Action OnRotateCompleted,
                                                 Platform::Curve curve);

    bool lockSwitch = false;
    Hold holds = std::make_shared<char>();
    int animationCount = 0;
    std::optional<glm::vec3> destination;  // Of the latest animation, while it runs.

    glm::quat CurrentRotation{1, 0, 0, 0};
    float initXRotation = 0;
    float lastHorizontal = 0;  // Its sign steers the Dinamicaly spin.

    bool LastHaveInput = false;
    glm::vec2 lastMousePosition{0};
    double startRotateTime = 0;

    bool m_CanControlFOV = false;
    float m_CurrentFOV = 60;
    float m_DefaultFOV = 60;

    bool haveHit = false;
    bool isDetectingHit = false;
    float LastDistance = 0;  // The wanted radius before the obstacle came.

    float FadeAlpha = 1;
    bool isSwitchingTarget = false;
    Platform::RoutineHandle targetChange;
};

}  // namespace Orbit
