#include "menu/menu_stage.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/camera.h"
#include "platform/scene/runtime.h"

namespace App::Components {

using namespace Platform;

void MenuStage::Update() {
    constexpr float CURTAIN_SECONDS = 0.7f;
    if (isOpen) {
        backdrop->alpha = curtain->alpha > 0 ? 0 : 1 - home->alpha;
    } else if (home->alpha > 0) {
        isOpen = true;
        StartTween(Animate(*curtain, curtain->alpha, 0, CURTAIN_SECONDS).SetTimeBase(TimeBase::Unscaled));
    }
}

void MenuCamera::Update() {
    constexpr float PITCH = 17, YAW = -16, SWAY = 12, SWAY_SECONDS = 48;
    constexpr float FIELD_OF_VIEW = 42;
    // The panel takes about as much width as this part of the screen's height.
    constexpr float PANEL_WIDTH = 0.6f;
    // Narrower room than this beside the panel widens the view, so that the whole board stays in it.
    constexpr float BOARD_WIDTH = 1.1f;
    constexpr float DISTANCE = 2.1f;
    constexpr glm::vec3 FOCUS{0, 0.18f, 0};

    const float aspect = runtime.screen.Aspect();
    const float taken = aspect > 1 ? PANEL_WIDTH : 0;
    const float halfHeight = std::tan(glm::radians(FIELD_OF_VIEW / 2)) *
                             std::clamp(BOARD_WIDTH / (aspect - taken), 1.0f, aspect > 1 ? 1.3f : 2.0f);
    Object().Get<Camera>().fieldOfView = 2 * glm::degrees(std::atan(halfHeight));

    turns = glm::fract(turns + home->alpha * runtime.clock.DeltaTime(TimeBase::Unscaled) / SWAY_SECONDS);
    const glm::quat rotation =
        Base::FromEuler({PITCH, YAW + SWAY * std::sin(turns * glm::two_pi<float>()), 0});
    Object().local.rotation = rotation;
    Object().local.position = FOCUS + rotation * glm::vec3(-taken * halfHeight, 0, -1) * DISTANCE;
}

}  // namespace App::Components
