/*
 * Tries the camera and debug components in a running scene: the free camera is flown with
 * simulated input, a cube map is captured and written as PNG files, and a debug overlay is
 * switched on and off. Components are set up by hand and the results read from transforms, the
 * log, the data folder and the scene tree.
 */
#include <gmock/gmock.h>

#include "framework/camera/basic_camera_controller.h"
#include "framework/camera/cubemap_tools.h"
#include "framework/debug/debug_components.h"
#include "harness/runtime_test.h"

namespace {

using namespace Platform;
using namespace TolkCamera;
using namespace TolkCommon::Components::Debugs;
using CameraToolsTest = Testing::RuntimeTest;

TEST_F(CameraToolsTest, TheFreeCameraFliesWhereItLooksAtItsBoostedSpeed) {
    SceneObject& camera = Root().AddChild();
    camera.local.rotation = Base::FromEuler({0, 90, 0});
    camera.Add<BasicCameraController>().boost = 0;
    // Step clears the wheel after one frame, so these 5 notches act once, not in each of the 60
    // frames.
    hand.wheel = 5;
    hand.SetHeld(Key::W, true);
    Run(1);
    hand.SetHeld(Key::W, false);
    Run(1);
    // Yaw 90 turns forward to +x. The second without the key must not carry the camera beyond 2.
    EXPECT_LT(glm::distance(camera.WorldPosition(), {2, 0, 0}), 1e-3f);

    // 40 pixels over 4 frames turn the pitch by 10 degrees, a quarter of a degree for each pixel.
    Drag({0, 0}, {0, 40}, Key::MouseLeft, 4);
    Run(1);
    EXPECT_NEAR(Base::ToEuler(camera.WorldRotation()).x, -10, 1e-2f);
    EXPECT_FALSE(runtime->input.cursorLocked);
}

TEST_F(CameraToolsTest, ACubeMapIsRenderedAndSavedFaceByFace) {
    auto& tool = Root().AddChild().Add<RenderCubemap>();
    tool.cameraMain = &tool.Object().Add<Camera>();
    tool.cubemap6Sides = std::make_shared<Cubemap>(Cubemap{.name = "sky", .size = 4});
    tool.RenderToCubemap6Sides();
    EXPECT_EQ(log.Count("Render completed."), 0);

    // Blank bitmaps of the requested size stand in for a renderer; without `take`, the call above
    // did not complete.
    runtime->Shared<SceneCapture>().take = [](const Viewpoint&, glm::ivec2 size) { return Bitmap(size); };
    tool.RenderToCubemap6Sides();
    EXPECT_EQ(log.Count("Render completed."), 1);
    tool.Object().Add<SaveCubemapToPng>().cubemap = tool.cubemap6Sides;
    Step();
    for (const std::string face : {"right", "left", "top", "bottom", "front", "back"}) {
        EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / ("sky_" + face + ".png"))) << face;
    }
}

TEST_F(CameraToolsTest, DebugToolsLiveInDebugBuildsOnly) {
    auto& stats = Root().AddChild().Add<DebugStats>();
    stats.PrefabDebugStats = [](SceneObject& overlay) { overlay.Add<DebugBuildUseOnly>(); };
    const auto overlaysAfterPress = [&] {
        stats.ShowHideDebugStats();
        Step();
        // Less one for the object that carries `stats` itself.
        return Root().Children().size() - 1;
    };
    EXPECT_EQ(overlaysAfterPress(), 0U);
    runtime->application.isDebugBuild = true;
    // The press in the release build must not count as showing, or this one would hide instead.
    EXPECT_EQ(overlaysAfterPress(), 1U);
    EXPECT_EQ(overlaysAfterPress(), 0U);
}

}  // namespace
