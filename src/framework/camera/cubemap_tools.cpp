/*
 * Fills a cube map from a camera on request, and separately writes a finished cube map to disk as
 * six images.
 */
#include "framework/camera/cubemap_tools.h"

#include "base/log.h"
#include "platform/scene/runtime.h"

namespace TolkCamera {

void RenderCubemap::RenderToCubemap6Sides() const {
    // The texture is tested first, so rendering is never tried without one; a missing texture and
    // a failed rendering end in the same error.
    if (cubemap6Sides && Platform::RenderToCubemap(*cameraMain, *cubemap6Sides)) {
        Base::LogInfo("Render completed.");
    } else {
        Base::LogError("A cube map needs a texture to fill and a renderer to fill it.");
    }
}

void SaveCubemapToPng::Start() {
    if (!cubemap) throw std::logic_error("there is no cube map to save");
    // Names pair with faces by index, so this order must match that of the faces array.
    constexpr std::array FACE_NAMES{"right", "left", "top", "bottom", "front", "back"};
    for (std::size_t face = 0; face < FACE_NAMES.size(); ++face) {
        const std::string file = fmt::format("{}_{}.png", cubemap->name, FACE_NAMES[face]);
        Platform::SavePng(cubemap->faces[face], runtime.application.dataFolder.Path() / file);
    }
}

}  // namespace TolkCamera
