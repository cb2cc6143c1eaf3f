// The fixture for real frames, drawn by the software driver with no display.
#pragma once

#include <gmock/gmock.h>

#include "harness/runtime_test.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list_2d.h"

namespace Testing {

MATCHER_P(IsColor, hex, "") {
    constexpr int TOLERANCE = 4;
    const glm::ivec3 error = glm::abs(arg - glm::ivec3(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF));
    *result_listener << fmt::format("which is {:02X}{:02X}{:02X}", arg.r, arg.g, arg.b);
    return error.r <= TOLERANCE && error.g <= TOLERANCE && error.b <= TOLERANCE;
}

class RenderTest : public RuntimeTest {
protected:
    explicit RenderTest(glm::ivec2 size) : host(*runtime, {.size = size, .offscreen = true}) {
        camera.Object().tag = Platform::Camera::MAIN_TAG;
    }

    Platform::FrameStats Draw(const Platform::DrawList2D& overlay = {}) {
        const Platform::FrameStats stats = host.renderer.Draw(overlay);
        frame = host.renderer.ReadScreen();
        return stats;
    }

    // From the last frame drawn: at a screen point, or where a point of the world is seen.
    glm::ivec3 Pixel(glm::ivec2 at) const { return frame.At(at.x, frame.size.y - 1 - at.y); }
    glm::ivec3 Seen(glm::vec3 point) const { return Pixel(camera.WorldToScreenPoint(point)); }

    Platform::Host host;
    Platform::Camera& camera = Root().AddChild().Add<Platform::Camera>();
    Platform::Bitmap frame;
};

}  // namespace Testing
