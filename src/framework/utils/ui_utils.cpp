/*
 * Turns world points and pivots into a rectangle's own coordinates by way of screen pixels, and
 * measures the safe area's margins, reading the runtime afresh and keeping no state.
 */
#include "framework/utils/ui_utils.h"

#include "platform/scene/runtime.h"

namespace TolkCommon::Utils {
namespace {

using namespace Platform;

// The lacking size is split evenly between opposite edges: a screen 2000 wide with a safe area of
// 1800 gives 100, even if the whole gap lies on one side.
glm::vec2 SafeAreaMargin() {
    const Screen& screen = Runtime::Current().screen;
    return (screen.size - screen.SafeArea().Size()) / 2.0f;
}

}  // namespace

bool UIUtils::IsPointerOverUIObject() {
    return Runtime::Current().ui.IsPointerOver();
}

glm::vec2 UIUtils::WorldPointToLocalPointInRectangle(glm::vec3 worldPoint, const Camera& camera,
                                                     const Canvas& /*canvas*/,
                                                     const RectTransform& parentRect) {
    return parentRect.ScreenToLocal(camera.WorldToScreenPoint(worldPoint));
}

glm::vec2 UIUtils::TranslateLocalPointBetweenRectangles(const Camera& /*camera*/, const Canvas& /*canvas*/,
                                                        const RectTransform& target,
                                                        const RectTransform& anotherParentRectTrans) {
    // The screen is the common ground, so the two rectangles need not share a parent.
    return anotherParentRectTrans.ScreenToLocal(target.PivotOnScreen());
}

float UIUtils::DistanceSafeAreaToScreenHorizontal() {
    return SafeAreaMargin().x;
}

float UIUtils::DistanceSafeAreaToScreenVertical() {
    return SafeAreaMargin().y;
}

}  // namespace TolkCommon::Utils
