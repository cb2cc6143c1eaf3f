/*
 * Derives the view and projection from the object's transform and the lens settings, and converts
 * between screen points and the world with the same values. Shake moves only an offset that
 * EyePosition adds, so the matrices and the rays follow a shake alike.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/runtime.h"

namespace Platform {

Camera* Camera::Main() {
    const SceneObject* object = Runtime::Current().scene.Root().FindTagged(MAIN_TAG);
    return object ? object->Find<Camera>() : nullptr;
}

float Camera::Aspect() const {
    return runtime.screen.Aspect();
}

glm::vec3 Camera::EyePosition() const {
    return Object().WorldPosition() + Object().WorldRotation() * shakeOffset;
}

glm::mat4 Camera::View() const {
    // Moves the eye to the origin first and then undoes its rotation. The object's scale plays no
    // part.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().WorldRotation())), -EyePosition());
}

glm::mat4 Camera::Projection(float aspect) const {
    // With `minAspect` 1.5 on a screen of 0.75 this is 2: an orthographic size of 5 then shows 10
    // up and 7.5 sideways, the width that aspect 1.5 would show.
    const float stretch = std::max(1.0f, minAspect / aspect);
    if (orthographic) {
        const glm::vec2 half = glm::vec2(aspect, 1) * orthographicSize * stretch;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    // What is seen grows with the tangent of the half angle, not with the angle, so the tangent is
    // stretched.
    const float angle = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * stretch);
    return glm::perspectiveLH_NO(angle, aspect, nearClip, farClip);
}

Base::Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::mat4 projection = Projection(Aspect());
    // Dividing by the projection's diagonal gives the offset from the axis, at depth 1 in
    // perspective. For an orthographic half height of 5 the entry is 0.2, so the top edge lands at
    // 1 / 0.2 = 5.
    const glm::vec2 across =
        (screenPoint / runtime.screen.size * 2.0f - 1.0f) / glm::vec2(projection[0][0], projection[1][1]);
    const glm::quat rotation = Object().WorldRotation();
    if (orthographic) return {EyePosition() + rotation * glm::vec3(across, 0), rotation * glm::vec3(0, 0, 1)};
    return {EyePosition(), rotation * glm::normalize(glm::vec3(across, 1))};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const glm::vec4 clip = Projection(Aspect()) * View() * glm::vec4(worldPoint, 1);
    // In perspective `w` is the depth before the eye, so the result is meaningful only for points
    // in front of it.
    return (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * runtime.screen.size;
}

void Camera::Shake(float seconds, glm::vec3 strength, int vibrato) {
    const float swings = glm::pi<float>() * static_cast<float>(vibrato);
    auto swing = [this, strength, swings, last = glm::vec3(0)](float t) mutable {
        const glm::vec3 offset = strength * std::sin(t * swings) * (1 - t);
        // Adds just the change since the last call, which lets several shakes share one offset.
        shakeOffset += offset - std::exchange(last, offset);
    };
    ++shakes;
    // Linear, because the default ease would crowd the swings together at the start.
    StartTween(Tween(seconds, swing).SetEase(Ease::Linear).OnComplete([this] {
        if (--shakes == 0) shakeOffset = glm::vec3(0);  // Sheds the rounding errors of the sums.
    }));
}

}  // namespace Platform
