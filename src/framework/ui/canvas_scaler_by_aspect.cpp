/*
 * Sets the canvas scaler once, on waking, from the shape of the main camera's view.
 */
#include "framework/ui/canvas_scaler_by_aspect.h"

#include "base/log.h"
#include "framework/camera/camera_utils.h"
#include "platform/ui/canvas.h"

namespace TolkUI::CanvasHelper {

using namespace TolkCamera;

void CanvasScalerByAspect::Awake() {
    // ScaleCanvas reads this handle, so it must be filled first.
    Camera = Platform::Camera::Main();
    ScaleCanvas();
}

void CanvasScalerByAspect::ScaleCanvas() const {
    const AspectRatioEnum shape = CameraUtils::GetAspectRatio(Camera->Aspect());
    // Other shapes keep the scaler's present value: 1.78 returns here, while 2.1 goes on to get 1
    // and 1.33 to get 0.
    if (shape != AspectRatioEnum::RATIO_18_9 && shape != AspectRatioEnum::RATIO_4_3) return;

    float& match = Object().Get<Platform::CanvasScaler>().matchWidthOrHeight;
    match = shape == AspectRatioEnum::RATIO_18_9 ? 1 : 0;
    Base::LogInfo("matchWidthOrHeight: {}", match);
}

}  // namespace TolkUI::CanvasHelper
