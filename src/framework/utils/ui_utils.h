// Where the pointer, the world and the safe area are, as the interface sees them.
//
// Every canvas is laid flat over the screen and has no camera of its own, so the conversions need the camera
// only to project the world, and nothing of the canvas.
#pragma once

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace TolkCommon::Utils {

struct UIUtils {
    static bool IsPointerOverUIObject();

    // In canvas units from the pivot of `parentRect`; zero when that rectangle is scaled to nothing.
    static glm::vec2 WorldPointToLocalPointInRectangle(glm::vec3 worldPoint, const Platform::Camera& camera,
                                                       const Platform::Canvas& canvas,
                                                       const Platform::RectTransform& parentRect);
    // The same for the pivot of another rectangle.
    static glm::vec2 TranslateLocalPointBetweenRectangles(
        const Platform::Camera& camera, const Platform::Canvas& canvas, const Platform::RectTransform& target,
        const Platform::RectTransform& anotherParentRectTrans);

    // Half of what the safe area lacks of the screen, in pixels.
    static float DistanceSafeAreaToScreenHorizontal();
    static float DistanceSafeAreaToScreenVertical();
    static bool HasSafeAreaDistanceHorizontal() { return DistanceSafeAreaToScreenHorizontal() > 0; }
    static bool HasSafeAreaDistanceVertical() { return DistanceSafeAreaToScreenVertical() > 0; }
};

}  // namespace TolkCommon::Utils

namespace TolkUI::Utils {

struct UiUtils {
    static constexpr auto& IsPointerOverUIObject = TolkCommon::Utils::UIUtils::IsPointerOverUIObject;
    static constexpr auto& WorldPointToCanvasLocalRectTransformPoint =
        TolkCommon::Utils::UIUtils::WorldPointToLocalPointInRectangle;
};

}  // namespace TolkUI::Utils
