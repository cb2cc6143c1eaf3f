/*
 * Works out the scale of a canvas and lets widgets change what is under them through hooks:
 * Prepare sets anchors or calls back, Adjust changes the placement, and Paint asks the painter for
 * effects on the scene.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/runtime.h"
#include "platform/ui/painter.h"

namespace Platform {

void Canvas::Awake() {
    runtime.ui.AddCanvas(*this);
}

float Canvas::PixelsPerUnit() const {
    const auto* scaler = Object().Find<CanvasScaler>();
    return scaler ? scaler->PixelsPerUnit() : 1;
}

float CanvasScaler::PixelsPerUnit() const {
    const glm::vec2 ratio = glm::max(runtime.screen.size, 1.0f) / referenceResolution;
    if (mode == Mode::Expand) return std::min(ratio.x, ratio.y);
    // A weighted geometric mean. A screen of 1920 by 1440 against 1280 by 720 has ratios 1.5 and
    // 2: a match of 0 gives 1.5, 1 gives 2, and 0.5 about 1.73.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void CanvasGroup::Adjust(Placement& placement) const {
    placement.tint.a *= Base::Clamp01(alpha);
    placement.interactable &= interactable;
    placement.blocksRaycasts &= blocksRaycasts;
}

void SafeArea::Prepare(glm::vec2 /*parentSize*/) {
    const glm::vec2 screenSize = glm::max(runtime.screen.size, 1.0f);
    Rect().anchorMin = runtime.screen.SafeArea().min / screenSize;
    Rect().anchorMax = runtime.screen.SafeArea().max / screenSize;
}

void Adaptive::Prepare(glm::vec2 parentSize) {
    // The new size is stored even when no callback is set, so one set later waits for the next
    // change.
    if (std::exchange(adaptedTo, parentSize) != parentSize && adapt) adapt(parentSize);
}

void SceneCover::Paint(Painter& painter) {
    painter.CoverScene();
}

void SceneBlur::Paint(Painter& painter) {
    painter.BlurScene(amount);
}

}  // namespace Platform
